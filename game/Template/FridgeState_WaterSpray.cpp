/*
 * Implements the water spray step with operations that return at once, and describes its fields
 * and methods to the engine. Entering, updating and leaving share no state through this code, so
 * calling them in a different order gives the same result.
 */
#include "game/Template/FridgeState_WaterSpray.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"

void FridgeState_WaterSpray::OnEnter() {}
void FridgeState_WaterSpray::EnableProgressionBarAnimation() {}
void FridgeState_WaterSpray::EnableCleanCabinet() {}
void FridgeState_WaterSpray::OnExit() {}
// Neither reads cleaningProgress nor sets isAlreadyTransitioning, so a repeated call has no
// further effect.
void FridgeState_WaterSpray::AllGrillCleaned() {}
void FridgeState_WaterSpray::Update() {}

void FridgeState_WaterSpray::Reflect(engine::TypeInfo<FridgeState_WaterSpray>& t) {
    // The base is given first, then the fields, then the methods; ILevelState is not mentioned.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &FridgeState_WaterSpray::cleaningProgress);
    t.Field("stateTransitionDelay", &FridgeState_WaterSpray::stateTransitionDelay);
    t.Field("ToolAnimator", &FridgeState_WaterSpray::ToolAnimator);
    t.Field("progressBar", &FridgeState_WaterSpray::progressBar);
    t.Field("isAlreadyTransitioning", &FridgeState_WaterSpray::isAlreadyTransitioning);
    t.Field("tool", &FridgeState_WaterSpray::tool);
    t.Field("paintDrag", &FridgeState_WaterSpray::paintDrag);
    // The key repeats the member's spelling exactly, so a lookup has to use "scracthCardObj" as
    // written.
    t.Field("scracthCardObj", &FridgeState_WaterSpray::scracthCardObj);
    t.Field("ProgressBar", &FridgeState_WaterSpray::ProgressBar);
    t.Field("rustyFridge", &FridgeState_WaterSpray::rustyFridge);
    t.Field("dummyDirtyState", &FridgeState_WaterSpray::dummyDirtyState);
    // These strings are separate from the C++ identifiers: renaming a method in code leaves its
    // registered name unchanged unless the string is edited too.
    t.Method("OnEnter", &FridgeState_WaterSpray::OnEnter);
    t.Method("EnableProgressionBarAnimation", &FridgeState_WaterSpray::EnableProgressionBarAnimation);
    t.Method("EnableCleanCabinet", &FridgeState_WaterSpray::EnableCleanCabinet);
    t.Method("OnExit", &FridgeState_WaterSpray::OnExit);
    t.Method("AllGrillCleaned", &FridgeState_WaterSpray::AllGrillCleaned);
}

ENGINE_REGISTER_TYPE(FridgeState_WaterSpray, "FridgeState_WaterSpray")
