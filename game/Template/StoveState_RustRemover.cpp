/*
 * Implements the rust-remover stove step with empty operations and a reflection table. Its keys
 * match those of the metal-scrub step except for the last field, yet each class registers its own
 * copy, so a change to one does not reach the other.
 */
#include "game/Template/StoveState_RustRemover.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"

void StoveState_RustRemover::OnEnter() {}
void StoveState_RustRemover::EnableCleanCabinet() {}
void StoveState_RustRemover::OnExit() {}
void StoveState_RustRemover::AllGrillCleaned() {}
void StoveState_RustRemover::Update() {}

void StoveState_RustRemover::Reflect(engine::TypeInfo<StoveState_RustRemover>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &StoveState_RustRemover::cleaningProgress);
    t.Field("stateTransitionDelay", &StoveState_RustRemover::stateTransitionDelay);
    t.Field("ToolAnimator", &StoveState_RustRemover::ToolAnimator);
    // Holds a CleaningProgressBar reference, while the key ProgressBar below holds a GameObject;
    // only the case of the first letter tells them apart.
    t.Field("progressBar", &StoveState_RustRemover::progressBar);
    t.Field("isAlreadyTransitioning", &StoveState_RustRemover::isAlreadyTransitioning);
    t.Field("tool", &StoveState_RustRemover::tool);
    t.Field("paintDrag", &StoveState_RustRemover::paintDrag);
    t.Field("scracthCardObj", &StoveState_RustRemover::scracthCardObj);
    t.Field("ProgressBar", &StoveState_RustRemover::ProgressBar);
    t.Field("cleanGrill", &StoveState_RustRemover::cleanGrill);
    // The one field key that differs from the metal-scrub step, which has dirtyStateDummy.
    t.Field("dirtyDummyState", &StoveState_RustRemover::dirtyDummyState);
    // Update overrides a base function but is not listed as a method here.
    t.Method("OnEnter", &StoveState_RustRemover::OnEnter);
    t.Method("EnableCleanCabinet", &StoveState_RustRemover::EnableCleanCabinet);
    t.Method("OnExit", &StoveState_RustRemover::OnExit);
    t.Method("AllGrillCleaned", &StoveState_RustRemover::AllGrillCleaned);
}

ENGINE_REGISTER_TYPE(StoveState_RustRemover, "StoveState_RustRemover")
