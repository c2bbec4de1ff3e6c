/*
 * Defines the toilet controller's operations and lists its members for the engine's reflection.
 * The operations are empty or return constants, and none of them reads or writes a field, so they
 * do not depend on one another. Reflect records the base, 14 instance fields and nine methods, and
 * the macro at the end registers the class.
 */
#include "game/Template/LevelController_Toilet.h"

#include "game/Template/ProgressStateController.h"
#include "game/Template/ToiletState_BleachFoam.h"
#include "game/Template/ToiletState_Plunger.h"
#include "game/Template/ToiletState_Scrub.h"
#include "game/Template/ToiletState_SkinSelection.h"
#include "game/Template/ToiletState_WaterSpray.h"

void LevelController_Toilet::EnableProgressionBarClosure() {}
void LevelController_Toilet::SendLevelEndEvent() {}
void LevelController_Toilet::MustDeactivateLoadingPanel() {}
void LevelController_Toilet::PlayParticles() {}
void LevelController_Toilet::ReloadCurrentState() {}
void LevelController_Toilet::ReloadCurrentStateWithTransition() {}
// The empty braces build a default Routine, so a caller gets an object back immediately with no
// step of this function left to run.
engine::Routine LevelController_Toilet::ReloadStateWithTransitionRoutine() { return {}; }
// Independent of currentStateIndex; read the public field itself when the stored value is needed.
int LevelController_Toilet::GetCurrentStateIndex() { return 0; }
// A null result means callers cannot dereference it directly, even when currentLevelState has been
// set.
ILevelState* LevelController_Toilet::GetCurrentLevelState() { return nullptr; }
void LevelController_Toilet::ProceedToNextState() {}
void LevelController_Toilet::LoadSelectionScene() {}
void LevelController_Toilet::ActivateState(int, bool) {}
void LevelController_Toilet::StopSfxLoopingSound() {}
void LevelController_Toilet::Awake() {}
void LevelController_Toilet::Start() {}

void LevelController_Toilet::Reflect(engine::TypeInfo<LevelController_Toilet>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_Toilet::stateObjects);
    t.Field("currentStateIndex", &LevelController_Toilet::currentStateIndex);
    t.Field("currentLevelState", &LevelController_Toilet::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Toilet::shiningParticleEffect);
    t.Field("_plungerState", &LevelController_Toilet::_plungerState);
    t.Field("_bleachFoam", &LevelController_Toilet::_bleachFoam);
    t.Field("_scrubState", &LevelController_Toilet::_scrubState);
    t.Field("_waterSpray", &LevelController_Toilet::_waterSpray);
    t.Field("_skinSelection", &LevelController_Toilet::_skinSelection);
    t.Field("screenTransitionAnimator", &LevelController_Toilet::screenTransitionAnimator);
    t.Field("eventStartNames", &LevelController_Toilet::eventStartNames);
    t.Field("eventEndNames", &LevelController_Toilet::eventEndNames);
    // Spelled with a small p, unlike "ProgressionBar" in the shower-area, sink and stove
    // controllers, so a name lookup shared between them has to allow for both.
    t.Field("progressionBar", &LevelController_Toilet::progressionBar);
    t.Field("_progressionStateController", &LevelController_Toilet::_progressionStateController);
    // Methods with a parameter or a return value are not listed, which leaves out ActivateState,
    // both getters and the routine.
    t.Method("EnableProgressionBarClosure", &LevelController_Toilet::EnableProgressionBarClosure);
    t.Method("SendLevelEndEvent", &LevelController_Toilet::SendLevelEndEvent);
    t.Method("MustDeactivateLoadingPanel", &LevelController_Toilet::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Toilet::PlayParticles);
    t.Method("ReloadCurrentState", &LevelController_Toilet::ReloadCurrentState);
    t.Method("ReloadCurrentStateWithTransition", &LevelController_Toilet::ReloadCurrentStateWithTransition);
    t.Method("ProceedToNextState", &LevelController_Toilet::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Toilet::LoadSelectionScene);
    t.Method("StopSfxLoopingSound", &LevelController_Toilet::StopSfxLoopingSound);
}

ENGINE_REGISTER_TYPE(LevelController_Toilet, "LevelController_Toilet")
