/*
 * Lets the player drag a spatula over the cracks and swaps each crack it reaches for wet cement.
 * Start shows the bar and blinks the cement as a preview. OnDrag then marks records as covered,
 * moves the bar on and, at the last one, starts CementDry. That coroutine plays the finish, sends
 * the spatula out and raises OnComp. drying says the finish has begun, isCompleted that input is
 * over.
 */
#include "game/FirePlace/CementWork.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

namespace {
// A missing clip or sound manager means silence, not an error.
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::instance) SoundManager::instance->PlaySFX(clip);
}
}  // namespace

void CementWork::Start() {
    cam = engine::Camera::main();
    coveredCount = 0;
    isCompleted = drying = false;
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
    if (Spatula && PosIn) engine::tween::Move(*Spatula, PosIn->position(), 0.6f).SetEase(Ease::OutBack);
    if (DragHint) DragHint->SetActive(true);
    // The wet cement blinks where it will go, then hides until a crack is covered.
    for (auto& record : AllCements) {
        if (!record.wetSp) continue;
        engine::Ref<engine::SpriteRenderer> wet = record.wetSp;
        // Six legs of 0.25 s blink for 1.5 s. An even number of yoyo legs ends at the starting
        // alpha, so the callback sets 0 itself. It captures its own Ref, not the loop's record.
        engine::tween::Fade(*wet, 1.0f, 0.25f).SetLoops(6, engine::tween::LoopType::Yoyo).OnComplete([wet] {
            if (wet) wet->color.a = 0;
        });
    }
}

void CementWork::OnPointerDown(engine::PointerEventData&) {
    if (isCompleted) return;
    isDragging = true;
    if (DragHint) DragHint->SetActive(false);
}

void CementWork::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || isCompleted || !Spatula) return;
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    // Closes a share of the gap per event, so the spatula trails the finger; the reach test below
    // uses the spatula's own position.
    Spatula->SetPosition(Vector3::Lerp(Spatula->position(), {p.x, p.y, 0}, engine::Time::deltaTime() * moveSpeed));
    const Vector3 s = Spatula->position();
    for (auto& record : AllCements) {
        if (!record.breakSp || record.isCover) continue;
        const Vector3 at = record.breakSp->transform().position();
        if (Vector2::Distance({s.x, s.y}, {at.x, at.y}) > coverDistance) continue;
        // Marked before the fades run, so the next drag event cannot count the same crack again.
        record.isCover = true;
        engine::tween::Fade(*record.breakSp, 0, 0.2f);
        if (record.wetSp) {
            // A blink still running would hide the cement again when it ends.
            engine::tween::Kill(*record.wetSp);
            engine::tween::Fade(*record.wetSp, 1.0f, 0.2f);
        }
        ++coveredCount;
        if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
        const int total = static_cast<int>(AllCements.size());
        // The casts keep the division from truncating: 2 of 4 cracks gives 0.5. total is at least
        // 1 here, because the loop is standing on a record.
        if (processUI) processUI->UpdateProgress(static_cast<float>(coveredCount) / static_cast<float>(total));
        if (coveredCount >= total && !drying) StartRoutine(CementDry());
        // At most one crack is covered per drag event; another one in reach waits for the next
        // event, which gives each its own vibration and bar step.
        break;
    }
}

void CementWork::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    if (SpatulaParticle) SpatulaParticle->Stop();
}

// Input stays open during both waits, 1 s in all with the default dryDelay, so the spatula can
// still be dragged while the cement dries.
engine::Routine CementWork::CementDry() {
    drying = true;
    co_await engine::WaitSeconds{dryDelay};
    PlayClip(CementSound);
    // Lifting the finger during the wait that follows stops these particles again, through
    // OnPointerUp.
    if (SpatulaParticle && !SpatulaParticle->isPlaying()) SpatulaParticle->Play();
    PlayClip(StarSound);
    co_await engine::WaitSeconds{0.5f};
    if (PosOut && Spatula) engine::tween::Move(*Spatula, PosOut->position(), 0.7f).SetEase(Ease::InBack);
    if (processUI) processUI->SetComplete();
    // No wait separates this from the start of the exit move, so no drag event can come between
    // them and pull the spatula back.
    isCompleted = true;
    OnComp.Invoke();
}

void CementWork::Reflect(engine::TypeInfo<CementWork>& t) {
    t.Base<engine::Component>();
    t.Field("Spatula", &CementWork::Spatula);
    t.Field("PosIn", &CementWork::PosIn);
    t.Field("PosOut", &CementWork::PosOut);
    t.Field("SpatulaParticle", &CementWork::SpatulaParticle);
    t.Field("Cracks", &CementWork::Cracks);
    t.Field("AllCements", &CementWork::AllCements);
    t.Field("StarSound", &CementWork::StarSound);
    t.Field("CementSound", &CementWork::CementSound);
    t.Field("DragHint", &CementWork::DragHint);
    t.Field("OnComp", &CementWork::OnComp);
    t.Field("coverDistance", &CementWork::coverDistance);
    t.Field("dryDelay", &CementWork::dryDelay);
    t.Field("moveSpeed", &CementWork::moveSpeed);
    t.Field("processUI", &CementWork::processUI);
}

ENGINE_REGISTER_TYPE(CementWork, "CementWork")
