/*
 * Publishes a dish removal state's two counts, its delay and its step methods by name; those step
 * methods are empty.
 */
#include "game/Template/SinkState_RemoveDishes.h"

void SinkState_RemoveDishes::OnEnter() {}
void SinkState_RemoveDishes::OnExit() {}
void SinkState_RemoveDishes::OnAllDishRemoved() {}
void SinkState_RemoveDishes::IncrementDishRemoveCount() {}
// Gives 0 even when dishRemoveCount has been set to 5, since the field is not read.
int SinkState_RemoveDishes::GetDishRemoveCount() { return 0; }

void SinkState_RemoveDishes::Reflect(engine::TypeInfo<SinkState_RemoveDishes>& t) {
    t.Base<engine::Component>();
    // Unlike the other sink states, this table has no sprayAnimator entry, so shared code cannot
    // expect that name here.
    t.Field("dishRemoveCount", &SinkState_RemoveDishes::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &SinkState_RemoveDishes::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &SinkState_RemoveDishes::stateTransitionDelay);
    t.Method("OnEnter", &SinkState_RemoveDishes::OnEnter);
    t.Method("OnExit", &SinkState_RemoveDishes::OnExit);
    t.Method("OnAllDishRemoved", &SinkState_RemoveDishes::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &SinkState_RemoveDishes::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(SinkState_RemoveDishes, "SinkState_RemoveDishes")
