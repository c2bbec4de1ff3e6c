/*
 * Runs the cobweb step as a drag followed by one timed sequence. Begin resets the state, brings
 * the duster in and fades the web up. The pointer handlers move the duster until OnDrag finds it
 * close enough to Dirt and starts DirtWork. That routine waits out each stage in turn, with
 * isCleaning shutting out presses and drags meanwhile, and ends by setting isCompleted. OnComp
 * fires when the duster has finished its way out.
 */
#include "game/FirePlace/WebRemoverWork.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void WebRemoverWork::Awake() { _instance = this; }

void WebRemoverWork::Start() { StartRoutine(Begin()); }

engine::Routine WebRemoverWork::Begin() {
    cam = engine::Camera::main();
    isDragging = isCleaning = isCompleted = false;
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
    if (Duster && PosIn) engine::tween::Move(*Duster, PosIn->position(), 0.6f).SetEase(Ease::OutBack);
    if (Dirt_Sp) {
        Dirt_Sp->color.a = 0;
        engine::tween::Fade(*Dirt_Sp, 1.0f, 1.0f);
    }
    // This co_await is what makes the body a coroutine, as its Routine return type needs.
    co_await engine::NextFrame{};
}

void WebRemoverWork::OnPointerDown(engine::PointerEventData& e) {
    if (isCompleted || isCleaning || !Duster || !cam) return;
    isDragging = true;
    if (processUI) processUI->UpdateProgress(0);
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    const Vector3 d = Duster->position();
    // Keeps the gap between finger and duster so the duster does not jump to the finger. With the
    // finger at (1, 1) and the duster at (3, 2) the offset is (2, 1), and a drag to (2, 1) puts
    // the duster at (4, 2).
    offset = {d.x - p.x, d.y - p.y};
    lastPos = {p.x, p.y};
    if (DusterAnim) DusterAnim->SetEnabled(true);
}

void WebRemoverWork::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || isCompleted || isCleaning || !Duster || !cam) return;
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    Duster->SetPosition({p.x + offset.x, p.y + offset.y, 0});
    if (!Dirt) return;
    const Vector3 d = Duster->position();
    const Vector3 w = Dirt->position();
    // Measures from the duster, not the finger, and leaves z out.
    if (Vector2::Distance({d.x, d.y}, {w.x, w.y}) <= cleanDistance) StartRoutine(DirtWork());
    else if (dustFX && dustFX->isPlaying()) dustFX->Pause();
}

void WebRemoverWork::OnPointerUp(engine::PointerEventData&) {
    if (isCompleted) return;
    isDragging = false;
    // A release during cleaning stops the animator but not DirtWork, which runs on to its end.
    if (DusterAnim) DusterAnim->SetEnabled(false);
}

// Needs Duster and Dirt to be set; OnDrag has tested both before it starts this.
engine::Routine WebRemoverWork::DirtWork() {
    // A second start while the first is still cleaning ends here.
    if (isCleaning) co_return;
    isCleaning = true;
    // Starts a looping vibration that lasts until StopVibration near the end of this routine.
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, true);
    if (DusterAnim) DusterAnim->SetBool("Work", false);
    if (WebSound && SoundManager::instance) SoundManager::instance->PlaySFX(WebSound);
    if (Dirt_Sp) Dirt_Sp->sortingOrder = 51;
    // Saved before the bounce so the second move brings the duster back to exactly this spot.
    const Vector3 rest = Duster->position();
    if (processUI) processUI->UpdateProgress(0.3f);
    engine::tween::Handle up = engine::tween::MoveY(*Duster, rest.y + bounceY, 0.25f).SetEase(Ease::OutQuad);
    co_await up.Completion();

    engine::tween::Handle down = engine::tween::Move(*Duster, rest, 0.25f).SetEase(Ease::InQuad);
    co_await down.Completion();

    engine::tween::ShakePosition(*Dirt, 0.4f, 0.05f, 10, 90.0f, true);
    // Without its effect the pieces scatter around the web itself.
    const Vector3 centre = dustFX ? dustFX->transform().position() : Dirt->position();
    const int n = static_cast<int>(AllBones.size());
    for (int i = 0; i < n; ++i) {
        if (!AllBones[i]) continue;
        const Vector2 dir = engine::Random::onUnitCircle() * 0.5f;
        // Each piece starts one delay after the one before: at 0.05 s, index 3 leaves after 0.15
        // s.
        engine::tween::Move(*AllBones[i], centre + Vector3{dir.x, dir.y, 0}, boneFlyTime)
            .SetDelay(boneFlyDelay * static_cast<float>(i))
            .SetEase(Ease::InOutQuad);
        // Maps the index onto 0.3 up to just under 0.9: with 4 pieces, index 3 gives 0.75.
        // SetComplete does the rest.
        if (processUI) processUI->UpdateProgress(0.3f + 0.6f * static_cast<float>(i) / static_cast<float>(n));
    }
    // Covers the last landing with one delay to spare: 10 pieces at the default times wait 0.9 s,
    // while the last lands at 0.85 s.
    co_await engine::WaitSeconds{boneFlyTime + boneFlyDelay * static_cast<float>(n)};

    if (processUI) processUI->SetComplete();
    // Parented before the exit move starts, so the web travels with the duster.
    if (Dirt_Sp) Dirt_Sp->transform().SetParent(Duster.get(), true);
    if (PosOut) {
        engine::Ref<WebRemoverWork> self = this;
        engine::tween::Move(*Duster, PosOut->position(), 0.6f).SetEase(Ease::InBack).OnComplete([self] {
            if (self) self->OnComp.Invoke();
        });
    }
    isCleaning = false;
    // Set while the duster is still leaving, so a new press cannot grab it.
    isCompleted = true;
    if (MyVibrator::instance) MyVibrator::instance->StopVibration();
    engine::Log::Info("✅ Web removed completely!");
}

// Lists the configured fields only; the camera, flags and offset are set at run time by Begin and
// the pointer handlers.
void WebRemoverWork::Reflect(engine::TypeInfo<WebRemoverWork>& t) {
    t.Base<engine::Component>();
    t.Field("Duster", &WebRemoverWork::Duster);
    t.Field("PosIn", &WebRemoverWork::PosIn);
    t.Field("PosOut", &WebRemoverWork::PosOut);
    t.Field("DusterAnim", &WebRemoverWork::DusterAnim);
    t.Field("Dirt_Sp", &WebRemoverWork::Dirt_Sp);
    t.Field("Dirt", &WebRemoverWork::Dirt);
    t.Field("AllBones", &WebRemoverWork::AllBones);
    t.Field("WebSound", &WebRemoverWork::WebSound);
    t.Field("OnComp", &WebRemoverWork::OnComp);
    t.Field("dustFX", &WebRemoverWork::dustFX);
    t.Field("cleanDistance", &WebRemoverWork::cleanDistance);
    t.Field("boneFlyDelay", &WebRemoverWork::boneFlyDelay);
    t.Field("boneFlyTime", &WebRemoverWork::boneFlyTime);
    t.Field("moveSpeed", &WebRemoverWork::moveSpeed);
    t.Field("bounceY", &WebRemoverWork::bounceY);
    t.Field("processUI", &WebRemoverWork::processUI);
}

ENGINE_REGISTER_TYPE(WebRemoverWork, "WebRemoverWork")
