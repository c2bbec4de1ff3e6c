/*
 * Registers a component that holds a removal count, the required count and a transition delay. Its
 * operations leave all three untouched, so the count is not compared with the requirement here.
 */
#include "game/Template/BathroomSinkState_RemoveBottles.h"

void BathroomSinkState_RemoveBottles::OnEnter() {}
void BathroomSinkState_RemoveBottles::OnExit() {}
void BathroomSinkState_RemoveBottles::OnAllDishRemoved() {}
void BathroomSinkState_RemoveBottles::IncrementDishRemoveCount() {}
// Returns a constant and does not read dishRemoveCount: with the field at 3, the result is still
// 0.
int BathroomSinkState_RemoveBottles::GetDishRemoveCount() { return 0; }

// All three fields are listed, and four methods. GetDishRemoveCount, the one operation with a
// return value, is left out.
void BathroomSinkState_RemoveBottles::Reflect(engine::TypeInfo<BathroomSinkState_RemoveBottles>& t) {
    t.Base<engine::Component>();
    t.Field("dishRemoveCount", &BathroomSinkState_RemoveBottles::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &BathroomSinkState_RemoveBottles::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &BathroomSinkState_RemoveBottles::stateTransitionDelay);
    t.Method("OnEnter", &BathroomSinkState_RemoveBottles::OnEnter);
    t.Method("OnExit", &BathroomSinkState_RemoveBottles::OnExit);
    t.Method("OnAllDishRemoved", &BathroomSinkState_RemoveBottles::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &BathroomSinkState_RemoveBottles::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(BathroomSinkState_RemoveBottles, "BathroomSinkState_RemoveBottles")
