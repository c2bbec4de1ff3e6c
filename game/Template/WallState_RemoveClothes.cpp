/*
 * Implements a wall step that carries a removal count, a required count and rod references, with
 * empty bodies for its events.
 */
#include "game/Template/WallState_RemoveClothes.h"

void WallState_RemoveClothes::OnEnter() {}
void WallState_RemoveClothes::OnExit() {}
void WallState_RemoveClothes::OnAllDishRemoved() {}
// Leaves dishRemoveCount unchanged and doesn't call OnAllDishRemoved.
void WallState_RemoveClothes::IncrementDishRemoveCount() {}
// Returns a constant and doesn't read the field: with dishRemoveCount at 3 the result is still 0.
// Unlike the other four methods, it has no entry in Reflect.
int WallState_RemoveClothes::GetDishRemoveCount() { return 0; }

void WallState_RemoveClothes::Reflect(engine::TypeInfo<WallState_RemoveClothes>& t) {
    t.Base<engine::Component>();
    t.Field("dishRemoveCount", &WallState_RemoveClothes::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &WallState_RemoveClothes::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &WallState_RemoveClothes::stateTransitionDelay);
    t.Field("RodThumb", &WallState_RemoveClothes::RodThumb);
    t.Field("RodCollider", &WallState_RemoveClothes::RodCollider);
    t.Method("OnEnter", &WallState_RemoveClothes::OnEnter);
    t.Method("OnExit", &WallState_RemoveClothes::OnExit);
    t.Method("OnAllDishRemoved", &WallState_RemoveClothes::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &WallState_RemoveClothes::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(WallState_RemoveClothes, "WallState_RemoveClothes")
