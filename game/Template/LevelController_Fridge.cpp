/*
 * Provides the fridge controller's operations and the table through which the engine knows its
 * fields and methods. The operations are independent of each other and touch no members. Reflect
 * records the base, then the data in the same order as the class declares it, then the
 * parameterless operations.
 */
#include "game/Template/LevelController_Fridge.h"

#include "game/Template/FrideState_BugRemove.h"
#include "game/Template/FridgeState_BubbleSpray.h"
#include "game/Template/FridgeState_CleanSoap.h"
#include "game/Template/FridgeState_DragAndPlace.h"
#include "game/Template/FridgeState_RemoveTheGarbage.h"
#include "game/Template/FridgeState_RemoveTheIce.h"
#include "game/Template/FridgeState_RustRemove.h"
#include "game/Template/FridgeState_WaterSpray.h"

void LevelController_Fridge::MustDeactivateLoadingPanel() {}
void LevelController_Fridge::PlayParticles() {}
void LevelController_Fridge::ProceedToNextState() {}
void LevelController_Fridge::LoadSelectionScene() {}
// Any index is accepted, including a negative one or one past the end of stateObjects, because the
// argument is never used as a subscript.
void LevelController_Fridge::ActivateState(int, bool) {}
void LevelController_Fridge::Awake() {}
void LevelController_Fridge::Start() {}

void LevelController_Fridge::Reflect(engine::TypeInfo<LevelController_Fridge>& t) {
    // Names the same direct base as the class declaration; the two have to be changed together if
    // the class is ever given another parent.
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_Fridge::stateObjects);
    t.Field("currentStateIndex", &LevelController_Fridge::currentStateIndex);
    t.Field("currentLevelState", &LevelController_Fridge::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Fridge::shiningParticleEffect);
    t.Field("stateWaterSpray", &LevelController_Fridge::stateWaterSpray);
    t.Field("stateRemoveRust", &LevelController_Fridge::stateRemoveRust);
    // Field names and type names differ in places: stateTrashRemove refers to a
    // FridgeState_RemoveTheGarbage. Search by type as well as by name when tracing a step.
    t.Field("stateTrashRemove", &LevelController_Fridge::stateTrashRemove);
    t.Field("stateBugRemove", &LevelController_Fridge::stateBugRemove);
    t.Field("stateIceRemove", &LevelController_Fridge::stateIceRemove);
    t.Field("bubbleSpray", &LevelController_Fridge::bubbleSpray);
    t.Field("removeSoap", &LevelController_Fridge::removeSoap);
    t.Field("dragAndPlace", &LevelController_Fridge::dragAndPlace);
    t.Field("screenTransitionAnimator", &LevelController_Fridge::screenTransitionAnimator);
    // Starts with a capital, unlike the other fields, and the string repeats that case exactly.
    t.Field("ProgressionBar", &LevelController_Fridge::ProgressionBar);
    t.Field("eventStartNames", &LevelController_Fridge::eventStartNames);
    t.Method("MustDeactivateLoadingPanel", &LevelController_Fridge::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Fridge::PlayParticles);
    t.Method("ProceedToNextState", &LevelController_Fridge::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Fridge::LoadSelectionScene);
}

ENGINE_REGISTER_TYPE(LevelController_Fridge, "LevelController_Fridge")
