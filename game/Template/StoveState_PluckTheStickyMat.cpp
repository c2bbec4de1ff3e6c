/*
 * Implements the sticky-mat stove step with empty operations and publishes its counters, delay,
 * animator and methods by name.
 */
#include "game/Template/StoveState_PluckTheStickyMat.h"

void StoveState_PluckTheStickyMat::OnEnter() {}
void StoveState_PluckTheStickyMat::OnExit() {}
void StoveState_PluckTheStickyMat::OnAllStickyPlucked() {}
void StoveState_PluckTheStickyMat::IncrementStickyMatCount() {}
// Shares its name with the getter of the trash-blowing step, but belongs to a class whose counter
// is pluckStickyCount. It returns 0 whatever that counter holds.
int StoveState_PluckTheStickyMat::GetTrashBlowCount() { return 0; }

void StoveState_PluckTheStickyMat::Reflect(engine::TypeInfo<StoveState_PluckTheStickyMat>& t) {
    t.Base<engine::Component>();
    t.Field("pluckStickyCount", &StoveState_PluckTheStickyMat::pluckStickyCount);
    t.Field("RequiredStickyMatToPluck", &StoveState_PluckTheStickyMat::RequiredStickyMatToPluck);
    t.Field("stateTransitionDelay", &StoveState_PluckTheStickyMat::stateTransitionDelay);
    t.Field("sprayAnimator", &StoveState_PluckTheStickyMat::sprayAnimator);
    // The getter above is not listed, so reflection offers the count through the pluckStickyCount
    // field alone.
    t.Method("OnEnter", &StoveState_PluckTheStickyMat::OnEnter);
    t.Method("OnExit", &StoveState_PluckTheStickyMat::OnExit);
    t.Method("OnAllStickyPlucked", &StoveState_PluckTheStickyMat::OnAllStickyPlucked);
    t.Method("IncrementStickyMatCount", &StoveState_PluckTheStickyMat::IncrementStickyMatCount);
}

ENGINE_REGISTER_TYPE(StoveState_PluckTheStickyMat, "StoveState_PluckTheStickyMat")
