/*
 * Describes the placing step for reflection: a count, the number required, a delay, an animator
 * and two objects. The methods are empty, so the count and the requirement are not compared here.
 */
#include "game/Template/FridgeState_DragAndPlace.h"

void FridgeState_DragAndPlace::OnEnter() {}
void FridgeState_DragAndPlace::OnExit() {}
void FridgeState_DragAndPlace::AllClear() {}
// Leaves placedCount unchanged: with the count at 2, it is still 2 after the call.
void FridgeState_DragAndPlace::IncrementPlacedCount() {}

void FridgeState_DragAndPlace::Reflect(engine::TypeInfo<FridgeState_DragAndPlace>& t) {
    t.Base<engine::Component>();
    // The running count is registered beside its target, so both are exposed as ordinary fields.
    t.Field("placedCount", &FridgeState_DragAndPlace::placedCount);
    t.Field("requiredPlacementCount", &FridgeState_DragAndPlace::requiredPlacementCount);
    t.Field("stateTransitionDelay", &FridgeState_DragAndPlace::stateTransitionDelay);
    t.Field("toolAnimator", &FridgeState_DragAndPlace::toolAnimator);
    t.Field("Draggables1", &FridgeState_DragAndPlace::Draggables1);
    t.Field("Draggables2", &FridgeState_DragAndPlace::Draggables2);
    t.Method("OnEnter", &FridgeState_DragAndPlace::OnEnter);
    t.Method("OnExit", &FridgeState_DragAndPlace::OnExit);
    t.Method("AllClear", &FridgeState_DragAndPlace::AllClear);
    t.Method("IncrementPlacedCount", &FridgeState_DragAndPlace::IncrementPlacedCount);
}

ENGINE_REGISTER_TYPE(FridgeState_DragAndPlace, "FridgeState_DragAndPlace")
