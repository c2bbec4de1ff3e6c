/*
 * Supplies empty bodies for the trash-blowing stove step and publishes its fields and methods
 * under string names.
 */
#include "game/Template/StoveState_BlowTheTrash.h"

void StoveState_BlowTheTrash::OnEnter() {}
void StoveState_BlowTheTrash::OnExit() {}
void StoveState_BlowTheTrash::OnAllTrashBlown() {}
void StoveState_BlowTheTrash::IncrementTrashBlowCount() {}
// Returns the constant 0 without reading trashBlowCount: with the field at 3 the result is still
// 0.
int StoveState_BlowTheTrash::GetTrashBlowCount() { return 0; }

void StoveState_BlowTheTrash::Reflect(engine::TypeInfo<StoveState_BlowTheTrash>& t) {
    t.Base<engine::Component>();
    t.Field("trashBlowCount", &StoveState_BlowTheTrash::trashBlowCount);
    t.Field("RequiredTrashToBlow", &StoveState_BlowTheTrash::RequiredTrashToBlow);
    t.Field("stateTransitionDelay", &StoveState_BlowTheTrash::stateTransitionDelay);
    t.Field("sprayAnimator", &StoveState_BlowTheTrash::sprayAnimator);
    // GetTrashBlowCount is not in this list, so the type info carries the count only as the field
    // trashBlowCount.
    t.Method("OnEnter", &StoveState_BlowTheTrash::OnEnter);
    t.Method("OnExit", &StoveState_BlowTheTrash::OnExit);
    t.Method("OnAllTrashBlown", &StoveState_BlowTheTrash::OnAllTrashBlown);
    t.Method("IncrementTrashBlowCount", &StoveState_BlowTheTrash::IncrementTrashBlowCount);
}

ENGINE_REGISTER_TYPE(StoveState_BlowTheTrash, "StoveState_BlowTheTrash")
