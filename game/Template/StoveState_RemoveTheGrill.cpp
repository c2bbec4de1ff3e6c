/*
 * Implements the grill-removal stove step with empty operations and publishes its counters, delay
 * and two background objects by name.
 */
#include "game/Template/StoveState_RemoveTheGrill.h"

void StoveState_RemoveTheGrill::OnEnter() {}
void StoveState_RemoveTheGrill::OnExit() {}
void StoveState_RemoveTheGrill::OnAllDishRemoved() {}
void StoveState_RemoveTheGrill::IncrementDishRemoveCount() {}
// Gives 0 even when dishRemoveCount is, say, 2, because the field is not read.
int StoveState_RemoveTheGrill::GetDishRemoveCount() { return 0; }

void StoveState_RemoveTheGrill::Reflect(engine::TypeInfo<StoveState_RemoveTheGrill>& t) {
    t.Base<engine::Component>();
    // The dirty-pot step uses the same key. The two do not clash, since each class fills its own
    // TypeInfo.
    t.Field("dishRemoveCount", &StoveState_RemoveTheGrill::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &StoveState_RemoveTheGrill::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &StoveState_RemoveTheGrill::stateTransitionDelay);
    t.Field("mainBG", &StoveState_RemoveTheGrill::mainBG);
    t.Field("stoveBG", &StoveState_RemoveTheGrill::stoveBG);
    t.Method("OnEnter", &StoveState_RemoveTheGrill::OnEnter);
    t.Method("OnExit", &StoveState_RemoveTheGrill::OnExit);
    t.Method("OnAllDishRemoved", &StoveState_RemoveTheGrill::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &StoveState_RemoveTheGrill::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(StoveState_RemoveTheGrill, "StoveState_RemoveTheGrill")
