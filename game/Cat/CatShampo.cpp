/*
 * Moves the shampoo bottle in, lets the player drag it and, once it is near enough, hands over to
 * the Working routine. That routine pours, grows the foam, sends the bottle out and finally
 * invokes OnComplete. The flags isWorking and workingDone divide the step into dragging, pouring
 * and finished, and the drag handlers refuse input in the last two.
 */
#include "game/Cat/CatShampo.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/CatAnimatorController.h"
#include "game/Cat/ScratchBrush.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::tween::Ease;

// The camera is kept for the drags; without one, OnDrag does nothing and the pour cannot be
// reached by dragging.
void CatShampo::Start() {
    cam = engine::Camera::main();
    if (PosIn && shampo) engine::tween::Move(*shampo, PosIn->position(), moveDuration).SetEase(Ease::InOutSine);
    if (Hint) Hint->SetActive(true);
}

void CatShampo::OnPointerDown(engine::PointerEventData&) {
    if (!workingDone && !isWorking) isDragging = true;
}

void CatShampo::OnPointerUp(engine::PointerEventData&) {
    if (!workingDone && !isWorking) isDragging = false;
}

void CatShampo::OnDrag(engine::PointerEventData& e) {
    if (workingDone || !sope || isWorking || !cam) return;
    engine::Transform& bottle = *shampo;
    // The pointer is projected at the bottle's own depth, and the bottle then follows that point
    // at dragSpeed, scaled by the frame time.
    const engine::Vector3 world = ScratchBrush::PointerWorld(*cam, e.position, bottle.position().z);
    bottle.SetPosition(ScratchBrush::Follow(bottle.position(), world, dragSpeed, engine::Time::deltaTime()));
    // Without a hint the bottle itself is measured, so the step can still end.
    const engine::Vector3 probe = Hint ? Hint->transform().position() : bottle.position();
    // The probe is measured after the bottle has moved, so the pour can start in the same drag
    // event that brings it within 1 unit of PointArea.
    if (engine::Vector3::Distance(probe, PointArea->position()) < 1.0f && !isWorking) StartRoutine(Working());
}

// Starts the pour directly, without a drag or the distance test; Reflect registers it by name.
void CatShampo::WorkingTest() { StartRoutine(Working()); }

// With the default moveDuration of 0.8, the waits are 0.2 s to tilt, 1.5 s for the foam and 1.0 s
// for the exit, so OnComplete comes about 2.7 s after the start.
engine::Routine CatShampo::Working() {
    // From here OnDrag returns early, which leaves the bottle to the tweens and keeps further drag
    // events from starting the routine again.
    isWorking = true;
    if (Hint) Hint->SetActive(false);
    auto* cat = CatAnimatorController::controller.get();
    if (cat) cat->SetCatWorking(true);
    // Has to come before the new tweens: it ends an entry move still running from Start, and
    // placed later it would cancel the move to root too.
    engine::tween::Kill(*shampo);
    engine::tween::Move(*shampo, root->position(), 0.2f);
    engine::tween::Handle turn = engine::tween::Rotate(*shampo, {0, 0, 27}, 0.2f);
    // Only the turn is awaited; the move to root has the same 0.2 s length, so it ends alongside.
    co_await turn.Completion();

    if (DropAnim) DropAnim->SetEnabled(true);
    if (sopeClip && SoundManager::instance) SoundManager::instance->PlaySFXLoop(sopeClip);
    engine::tween::Handle grow = engine::tween::Scale(*sope, engine::Vector3{1.5f, 1.5f, 1.5f}, 1.5f);
    // The foam's growth sets how long the pour lasts, so changing its 1.5 s also changes how long
    // the drops show.
    co_await grow.Completion();

    if (DropAnim) {
        DropAnim->gameObject().SetActive(false);
        DropAnim->SetEnabled(false);
    }
    // This flag is never cleared here, so dragging stays locked once isWorking goes back to false.
    workingDone = true;
    isWorking = false;
    // The controller is looked up again because it may have changed or gone during the waits
    // above.
    cat = CatAnimatorController::controller.get();
    if (cat) {
        cat->SetCatWorking(false);
        cat->PlayAnimation(CatAnimatorController::CatState::Happy);
    }
    engine::tween::Move(*shampo, PosOut->position(), moveDuration).SetEase(Ease::InOutSine);
    // Waits 0.2 s longer than the exit move, so the bottle is out before the step reports its end.
    // The pour sound loops until then.
    co_await engine::WaitSeconds{moveDuration + 0.2f};

    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    if (SoundManager::instance) SoundManager::instance->StopSFXLoop();
    OnComplete.Invoke();
}

void CatShampo::Reflect(engine::TypeInfo<CatShampo>& t) {
    t.Base<engine::Component>();
    t.Field("PosIn", &CatShampo::PosIn);
    t.Field("PosOut", &CatShampo::PosOut);
    t.Field("Hint", &CatShampo::Hint);
    t.Field("root", &CatShampo::root);
    t.Field("sope", &CatShampo::sope);
    t.Field("cap", &CatShampo::cap);
    t.Field("PointArea", &CatShampo::PointArea);
    t.Field("shampo", &CatShampo::shampo);
    t.Field("sopeClip", &CatShampo::sopeClip);
    t.Field("DropAnim", &CatShampo::DropAnim);
    t.Field("OnComplete", &CatShampo::OnComplete);
    t.Field("dragSpeed", &CatShampo::dragSpeed);
    t.Field("workDuration", &CatShampo::workDuration);
    t.Field("moveDuration", &CatShampo::moveDuration);
    t.Method("WorkingTest", &CatShampo::WorkingTest);
}

ENGINE_REGISTER_TYPE(CatShampo, "CatShampo")
