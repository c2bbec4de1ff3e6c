/*
 * Moves a brush over wet patches and fades out each one it reaches. Start blinks the patches, and
 * OnDrag eases the brush towards the pointer, covering at most one patch per event. When
 * paintedCount reaches the number of records, FinishPaint locks the step, waits, sends the brush
 * out and raises OnComp.
 */
#include "game/FirePlace/PaintWork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void PaintWork::Start() {
    cam = engine::Camera::main();
    paintedCount = 0;
    isCompleted = false;
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
    if (Brush && PosIn) engine::tween::Move(*Brush, PosIn->position(), 0.6f).SetEase(Ease::OutBack);
    if (DragHint) DragHint->SetActive(true);
    for (auto& record : AllCements) {
        if (!record.wetSp) continue;
        engine::Ref<engine::SpriteRenderer> wet = record.wetSp;
        // Four yoyo loops end back at the starting alpha, so a patch that began at 0.3 would
        // finish at 0.3 after one second; the callback sets it to 1.
        engine::tween::Fade(*wet, 1.0f, 0.25f).SetLoops(4, engine::tween::LoopType::Yoyo).OnComplete([wet] {
            if (wet) wet->color.a = 1;
        });
    }
}

void PaintWork::OnPointerDown(engine::PointerEventData&) {
    if (isCompleted) return;
    isDragging = true;
    if (DragHint) DragHint->SetActive(false);
    if (PaintParticle && !PaintParticle->isPlaying()) PaintParticle->Play();
}

void PaintWork::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || isCompleted || !Brush) return;
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    Brush->SetPosition(Vector3::Lerp(Brush->position(), {p.x, p.y, 0}, engine::Time::deltaTime() * moveSpeed));
    // Reach is measured from the brush, which trails the finger, not from the pointer.
    const Vector3 b = Brush->position();
    for (auto& record : AllCements) {
        // A patch this faint is passed over without being marked, so a later event can still cover
        // it.
        if (!record.wetSp || record.isCover || record.wetSp->color.a <= 0.05f) continue;
        const Vector3 at = record.wetSp->transform().position();
        if (Vector2::Distance({b.x, b.y}, {at.x, at.y}) > paintDistance) continue;
        // Marked before the fade because the alpha stays above the limit for a while, and later
        // drag events would count the patch again.
        record.isCover = true;
        // A blink still running would bring the patch back when it ends.
        engine::tween::Kill(*record.wetSp);
        engine::tween::Fade(*record.wetSp, 0, fadeTime);
        ++paintedCount;
        if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
        if (PaintSound && SoundManager::instance) SoundManager::instance->PlaySFX(PaintSound);
        // The total includes each record, so all of them need a wetSp for the step to finish.
        // Three covered out of four shows 0.75.
        const int total = static_cast<int>(AllCements.size());
        if (processUI) processUI->UpdateProgress(static_cast<float>(paintedCount) / static_cast<float>(total));
        if (paintedCount >= total) StartRoutine(FinishPaint());
        break;
    }
}

void PaintWork::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    if (PaintParticle) PaintParticle->Stop();
}

engine::Routine PaintWork::FinishPaint() {
    if (isCompleted) co_return;
    // Set before the wait, so that presses and drags are already ignored during outDelay.
    isCompleted = true;
    if (processUI) processUI->SetComplete();
    co_await engine::WaitSeconds{outDelay};
    if (PosOut && Brush) engine::tween::Move(*Brush, PosOut->position(), 0.6f).SetEase(Ease::InBack);
    // The move is not awaited, so listeners hear of the end as the brush sets off, not when it
    // arrives.
    OnComp.Invoke();
    engine::Log::Info("✅ Painting complete!");
}

void PaintWork::Reflect(engine::TypeInfo<PaintWork>& t) {
    t.Base<engine::Component>();
    t.Field("Brush", &PaintWork::Brush);
    t.Field("PosIn", &PaintWork::PosIn);
    t.Field("PosOut", &PaintWork::PosOut);
    t.Field("PaintParticle", &PaintWork::PaintParticle);
    t.Field("PaintSound", &PaintWork::PaintSound);
    t.Field("AllCements", &PaintWork::AllCements);
    t.Field("DragHint", &PaintWork::DragHint);
    t.Field("OnComp", &PaintWork::OnComp);
    t.Field("paintDistance", &PaintWork::paintDistance);
    t.Field("moveSpeed", &PaintWork::moveSpeed);
    t.Field("fadeTime", &PaintWork::fadeTime);
    t.Field("outDelay", &PaintWork::outDelay);
    t.Field("processUI", &PaintWork::processUI);
}

ENGINE_REGISTER_TYPE(PaintWork, "PaintWork")
