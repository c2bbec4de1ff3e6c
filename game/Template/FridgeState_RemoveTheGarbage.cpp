/*
 * Gives the garbage step its empty operations and lists its fields and methods for the engine's
 * reflection.
 */
#include "game/Template/FridgeState_RemoveTheGarbage.h"

void FridgeState_RemoveTheGarbage::OnEnter() {}
void FridgeState_RemoveTheGarbage::OnExit() {}
void FridgeState_RemoveTheGarbage::BasketFill() {}
// Leaves trashCount as it is: after three calls a count of 0 is still 0, and nothing is compared
// with requiredTrashCount.
void FridgeState_RemoveTheGarbage::IncrementTrashCount() {}

void FridgeState_RemoveTheGarbage::Reflect(engine::TypeInfo<FridgeState_RemoveTheGarbage>& t) {
    // Only Component is named as a base; the ILevelState side is not part of this description.
    t.Base<engine::Component>();
    t.Field("trashCount", &FridgeState_RemoveTheGarbage::trashCount);
    t.Field("requiredTrashCount", &FridgeState_RemoveTheGarbage::requiredTrashCount);
    t.Field("stateTransitionDelay", &FridgeState_RemoveTheGarbage::stateTransitionDelay);
    t.Field("basketAnimator", &FridgeState_RemoveTheGarbage::basketAnimator);
    t.Method("OnEnter", &FridgeState_RemoveTheGarbage::OnEnter);
    t.Method("OnExit", &FridgeState_RemoveTheGarbage::OnExit);
    t.Method("BasketFill", &FridgeState_RemoveTheGarbage::BasketFill);
    t.Method("IncrementTrashCount", &FridgeState_RemoveTheGarbage::IncrementTrashCount);
}

ENGINE_REGISTER_TYPE(FridgeState_RemoveTheGarbage, "FridgeState_RemoveTheGarbage")
