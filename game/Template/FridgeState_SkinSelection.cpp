/*
 * Supplies empty enter and exit operations for the skin step and registers just those two, as the
 * class has no fields.
 */
#include "game/Template/FridgeState_SkinSelection.h"

void FridgeState_SkinSelection::OnEnter() {}
void FridgeState_SkinSelection::OnExit() {}

void FridgeState_SkinSelection::Reflect(engine::TypeInfo<FridgeState_SkinSelection>& t) {
    t.Base<engine::Component>();
    t.Method("OnEnter", &FridgeState_SkinSelection::OnEnter);
    t.Method("OnExit", &FridgeState_SkinSelection::OnExit);
}

ENGINE_REGISTER_TYPE(FridgeState_SkinSelection, "FridgeState_SkinSelection")
