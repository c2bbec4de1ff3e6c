/*
 * Runs the rinse from the gun's entry to its exit. While enabled, the component listens to the
 * erase progress, which feeds the bar and, at the threshold or on the card's own completion, leads
 * to Complete. Complete takes effect once, starts the closing tweens and tells the listeners of
 * OnComplete a little later.
 */
#include "game/Cat/CatMud.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/Cat/CatAnimatorController.h"

void CatMud::OnEnable() {
    if (!_EraseProgress) return;
    _EraseProgress->OnProgress.Add(this, &CatMud::MaskProgress);
    _EraseProgress->OnCompleted.Add(this, &CatMud::OnScratchCompleted);
}

// Removes the same two handlers that OnEnable added, so switching the component off and on does
// not register them twice.
void CatMud::OnDisable() {
    if (!_EraseProgress) return;
    _EraseProgress->OnProgress.Remove(this, &CatMud::MaskProgress);
    _EraseProgress->OnCompleted.Remove(this, &CatMud::OnScratchCompleted);
}

// processUI is required here, unlike the tool and its positions, which are tested first.
void CatMud::Start() {
    processUI->UpdateProgress(0);
    processUI->gameObject().SetActive(true);
    if (Tool && PosOut) {
        Tool->SetActive(true);
        if (PosIn && DragObj) engine::tween::Move(DragObj->transform(), PosIn->position(), 0.6f);
    }
}

void CatMud::MaskProgress(float p) {
    if (_isCompleted) return;
    processUI->UpdateProgress(p);
    // With progressValue at 0.7, a report of 0.69 only moves the bar, while 0.7 ends the rinse.
    if (p >= progressValue) Complete();
}

// The card's own completion ends the rinse whatever progressValue is.
void CatMud::OnScratchCompleted(float) {
    if (!_isCompleted) Complete();
}

void CatMud::Complete() {
    if (_isCompleted) return;
    // Set before anything else, so later progress reports and repeated calls return early and
    // OnComplete is invoked once.
    _isCompleted = true;
    if (DragObj) DragObj->isComplete = true;
    engine::Log::Info("complete");
    processUI->SetComplete();
    if (SwellRust) {
        // The callback holds a Ref and tests it again, because the object may be gone by the time
        // the fade ends.
        engine::Ref<engine::GameObject> mud = &SwellRust->gameObject();
        engine::tween::Fade(*SwellRust, 0.0f, 0.2f).OnComplete([mud] {
            if (mud) mud->SetActive(false);
        });
    }
    if (CatAnimatorController::controller) {
        CatAnimatorController::controller->SetCatWorking(false);
        CatAnimatorController::controller->PlayAnimation(CatAnimatorController::CatState::Happy);
    }
    if (DragObj) {
        engine::Transform& gun = DragObj->transform();
        // Stops an entry move that may still be running, which would otherwise pull the gun toward
        // PosIn against the exit move.
        engine::tween::Kill(gun);
        if (PosOut) engine::tween::Move(gun, PosOut->position(), 0.6f);
    }
    engine::Ref<CatMud> self = this;
    // After 0.4 s the 0.2 s fade is over, but the gun's 0.6 s exit move is still under way when
    // the listeners run.
    engine::tween::DelayedCall(0.4f, [self] {
        if (self) self->OnComplete.Invoke();
    });
}

void CatMud::Reflect(engine::TypeInfo<CatMud>& t) {
    t.Base<engine::Component>();
    t.Field("_ScratchCard", &CatMud::_ScratchCard);
    t.Field("_EraseProgress", &CatMud::_EraseProgress);
    t.Field("progressValue", &CatMud::progressValue);
    t.Field("DragObj", &CatMud::DragObj);
    t.Field("Tool", &CatMud::Tool);
    t.Field("PosIn", &CatMud::PosIn);
    t.Field("PosOut", &CatMud::PosOut);
    t.Field("SwellRust", &CatMud::SwellRust);
    t.Field("BubbleSound", &CatMud::BubbleSound);
    t.Field("OnComplete", &CatMud::OnComplete);
    t.Field("processUI", &CatMud::processUI);
    t.Method("Complete", &CatMud::Complete);
}

ENGINE_REGISTER_TYPE(CatMud, "CatMud")
