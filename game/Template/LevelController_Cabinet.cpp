/*
 * Supplies the cabinet controller's method bodies and its reflection table. Reflect works in three
 * stages: the base component, the twelve data fields, then four methods. The private static ref is
 * not in the table, which covers only data that belongs to one controller.
 */
#include "game/Template/LevelController_Cabinet.h"

#include "game/Template/CabinetState_BasketTrash.h"
#include "game/Template/CabinetState_CrockerySelection.h"
#include "game/Template/CabinetState_OpenDoor.h"
#include "game/Template/CabinetState_SkinSelection.h"
#include "game/Template/CabinetState_VacuumCleaning.h"
#include "game/Template/CabinetState_WebDusting.h"

void LevelController_Cabinet::MustDeactivateLoadingPanel() {}
void LevelController_Cabinet::PlayParticles() {}
void LevelController_Cabinet::ProceedToNextState() {}
void LevelController_Cabinet::LoadSelectionScene() {}
// The parameters are unnamed because the body doesn't use them; a body that reads them has to name
// them first.
void LevelController_Cabinet::ActivateState(int, bool) {}
void LevelController_Cabinet::Awake() {}
void LevelController_Cabinet::Start() {}

void LevelController_Cabinet::Reflect(engine::TypeInfo<LevelController_Cabinet>& t) {
    t.Base<engine::Component>();
    // The string and the member pointer are independent arguments. Renaming the C++ member forces
    // a change to the pointer, but the compiler won't notice a string that keeps the old spelling.
    t.Field("stateObjects", &LevelController_Cabinet::stateObjects);
    t.Field("currentStateIndex", &LevelController_Cabinet::currentStateIndex);
    t.Field("currentLevelState", &LevelController_Cabinet::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Cabinet::shiningParticleEffect);
    t.Field("doorOpenState", &LevelController_Cabinet::doorOpenState);
    t.Field("basketTrashState", &LevelController_Cabinet::basketTrashState);
    t.Field("webDustingState", &LevelController_Cabinet::webDustingState);
    t.Field("vacuumCleaningState", &LevelController_Cabinet::vacuumCleaningState);
    t.Field("crockerySelectionState", &LevelController_Cabinet::crockerySelectionState);
    t.Field("skinsSelectionState", &LevelController_Cabinet::skinsSelectionState);
    t.Field("screenTransitionAnimator", &LevelController_Cabinet::screenTransitionAnimator);
    t.Field("eventStartNames", &LevelController_Cabinet::eventStartNames);
    // ActivateState is the one ordinary operation not listed here, and it's also the only one that
    // takes parameters; Awake and Start are omitted too.
    t.Method("MustDeactivateLoadingPanel", &LevelController_Cabinet::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Cabinet::PlayParticles);
    t.Method("ProceedToNextState", &LevelController_Cabinet::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Cabinet::LoadSelectionScene);
}

// Stands at file scope, outside any function, and spells the name exactly as the class does.
ENGINE_REGISTER_TYPE(LevelController_Cabinet, "LevelController_Cabinet")
