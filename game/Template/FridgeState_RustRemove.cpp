/*
 * Implements the rust removal step as a set of operations with no effect, together with the table
 * that exposes its fields and methods by name. Since no body writes a field, the progress and
 * transition values stay as they were set from elsewhere.
 */
#include "game/Template/FridgeState_RustRemove.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"

void FridgeState_RustRemove::OnEnter() {}
void FridgeState_RustRemove::EnableCleanCabinet() {}
void FridgeState_RustRemove::OnExit() {}
void FridgeState_RustRemove::AllGrillCleaned() {}
// Does no work per call, so cleaningProgress does not advance here.
void FridgeState_RustRemove::Update() {}

void FridgeState_RustRemove::Reflect(engine::TypeInfo<FridgeState_RustRemove>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &FridgeState_RustRemove::cleaningProgress);
    t.Field("stateTransitionDelay", &FridgeState_RustRemove::stateTransitionDelay);
    t.Field("ToolAnimator", &FridgeState_RustRemove::ToolAnimator);
    t.Field("progressBar", &FridgeState_RustRemove::progressBar);
    t.Field("isAlreadyTransitioning", &FridgeState_RustRemove::isAlreadyTransitioning);
    t.Field("tool", &FridgeState_RustRemove::tool);
    t.Field("paintDrag", &FridgeState_RustRemove::paintDrag);
    t.Field("scracthCardObj", &FridgeState_RustRemove::scracthCardObj);
    // A separate entry from "progressBar" above. The two keys differ only in case, so names must
    // be compared with case intact.
    t.Field("ProgressBar", &FridgeState_RustRemove::ProgressBar);
    t.Field("CleanFridge", &FridgeState_RustRemove::CleanFridge);
    t.Field("DummyStateDirty", &FridgeState_RustRemove::DummyStateDirty);
    // Update is left out of the named methods below.
    t.Method("OnEnter", &FridgeState_RustRemove::OnEnter);
    t.Method("EnableCleanCabinet", &FridgeState_RustRemove::EnableCleanCabinet);
    t.Method("OnExit", &FridgeState_RustRemove::OnExit);
    t.Method("AllGrillCleaned", &FridgeState_RustRemove::AllGrillCleaned);
}

ENGINE_REGISTER_TYPE(FridgeState_RustRemove, "FridgeState_RustRemove")
