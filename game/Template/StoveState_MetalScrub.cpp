/*
 * Implements the metal-scrub stove step with empty operations and lists its state for reflection.
 * Entering, leaving and updating the step leave its fields as they were, so their values come from
 * outside these bodies.
 */
#include "game/Template/StoveState_MetalScrub.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"

void StoveState_MetalScrub::OnEnter() {}
void StoveState_MetalScrub::EnableCleanCabinet() {}
void StoveState_MetalScrub::OnExit() {}
void StoveState_MetalScrub::AllGrillCleaned() {}
void StoveState_MetalScrub::Update() {}

void StoveState_MetalScrub::Reflect(engine::TypeInfo<StoveState_MetalScrub>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &StoveState_MetalScrub::cleaningProgress);
    t.Field("stateTransitionDelay", &StoveState_MetalScrub::stateTransitionDelay);
    t.Field("ToolAnimator", &StoveState_MetalScrub::ToolAnimator);
    // This key and ProgressBar below differ only in the case of the first letter and bind two
    // separate members, so a lookup must match case exactly.
    t.Field("progressBar", &StoveState_MetalScrub::progressBar);
    t.Field("isAlreadyTransitioning", &StoveState_MetalScrub::isAlreadyTransitioning);
    t.Field("tool", &StoveState_MetalScrub::tool);
    t.Field("paintDrag", &StoveState_MetalScrub::paintDrag);
    t.Field("scracthCardObj", &StoveState_MetalScrub::scracthCardObj);
    t.Field("ProgressBar", &StoveState_MetalScrub::ProgressBar);
    t.Field("cleanGrill", &StoveState_MetalScrub::cleanGrill);
    // The rust-remover step spells its similar key dirtyDummyState, so the two names are not
    // interchangeable.
    t.Field("dirtyStateDummy", &StoveState_MetalScrub::dirtyStateDummy);
    // Update is left out of the listed methods.
    t.Method("OnEnter", &StoveState_MetalScrub::OnEnter);
    t.Method("EnableCleanCabinet", &StoveState_MetalScrub::EnableCleanCabinet);
    t.Method("OnExit", &StoveState_MetalScrub::OnExit);
    t.Method("AllGrillCleaned", &StoveState_MetalScrub::AllGrillCleaned);
}

ENGINE_REGISTER_TYPE(StoveState_MetalScrub, "StoveState_MetalScrub")
