/*
 * Gives the ice step its empty operations and describes its data and four of its methods to
 * reflection.
 */
#include "game/Template/FridgeState_RemoveTheIce.h"

void FridgeState_RemoveTheIce::OnEnter() {}
void FridgeState_RemoveTheIce::OnExit() {}
void FridgeState_RemoveTheIce::AllClear() {}
void FridgeState_RemoveTheIce::IncrementConeScrapeCount() {}
// The result does not depend on iceConeCount: with that field at 4 the call still returns 0.
int FridgeState_RemoveTheIce::GetIceCount() { return 0; }

void FridgeState_RemoveTheIce::Reflect(engine::TypeInfo<FridgeState_RemoveTheIce>& t) {
    t.Base<engine::Component>();
    t.Field("iceConeCount", &FridgeState_RemoveTheIce::iceConeCount);
    t.Field("requiredConeCount", &FridgeState_RemoveTheIce::requiredConeCount);
    t.Field("stateTransitionDelay", &FridgeState_RemoveTheIce::stateTransitionDelay);
    t.Field("toolAnimator", &FridgeState_RemoveTheIce::toolAnimator);
    // GetIceCount has no entry in this list, so it is reached from C++ and not through these
    // names.
    t.Method("OnEnter", &FridgeState_RemoveTheIce::OnEnter);
    t.Method("OnExit", &FridgeState_RemoveTheIce::OnExit);
    t.Method("AllClear", &FridgeState_RemoveTheIce::AllClear);
    t.Method("IncrementConeScrapeCount", &FridgeState_RemoveTheIce::IncrementConeScrapeCount);
}

ENGINE_REGISTER_TYPE(FridgeState_RemoveTheIce, "FridgeState_RemoveTheIce")
