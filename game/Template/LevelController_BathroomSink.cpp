/*
 * Defines the sink controller's operations and describes its data and callable methods to the
 * engine's type system. Reflect first names the base type, then lists the instance fields in
 * declaration order, then the methods exposed by name. The operations share no state with one
 * another: none of them reads or writes a member, and those with a return type give back a fixed
 * value. Full step headers are included here, while the class header only forward-declares the
 * step types.
 */
#include "game/Template/LevelController_BathroomSink.h"

#include "game/Template/BathroomSinkState_BleachFoam.h"
#include "game/Template/BathroomSinkState_RemoveBottles.h"
#include "game/Template/BathroomSinkState_ScrubState.h"
#include "game/Template/BathroomSinkState_SkinSelection.h"
#include "game/Template/BathroomSinkState_WaterState.h"
#include "game/Template/ProgressStateController.h"

void LevelController_BathroomSink::EnableProgressionBarClosure() {}
void LevelController_BathroomSink::SendLevelEndEvent() {}
void LevelController_BathroomSink::MustDeactivateLoadingPanel() {}
void LevelController_BathroomSink::PlayParticles() {}
void LevelController_BathroomSink::ReloadCurrentState() {}
void LevelController_BathroomSink::ReloadCurrentStateWithTransition() {}
// Contains no co_await, co_yield or co_return, so this is an ordinary function that returns at
// once with a Routine built from empty braces.
engine::Routine LevelController_BathroomSink::ReloadStateWithTransitionRoutine() { return {}; }
// The result is a constant and doesn't come from currentStateIndex: with the field at 3, the call
// still returns 0.
int LevelController_BathroomSink::GetCurrentStateIndex() { return 0; }
// Callers must test the pointer before using it, since null is the result whatever
// currentLevelState refers to.
ILevelState* LevelController_BathroomSink::GetCurrentLevelState() { return nullptr; }
void LevelController_BathroomSink::ProceedToNextState() {}
void LevelController_BathroomSink::LoadSelectionScene() {}
// The default for the second parameter lives in the class declaration; repeating it here would not
// compile.
void LevelController_BathroomSink::ActivateState(int, bool) {}
void LevelController_BathroomSink::StopSfxLoopingSound() {}
void LevelController_BathroomSink::Awake() {}
void LevelController_BathroomSink::Start() {}

void LevelController_BathroomSink::Reflect(engine::TypeInfo<LevelController_BathroomSink>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_BathroomSink::stateObjects);
    t.Field("currentStateIndex", &LevelController_BathroomSink::currentStateIndex);
    // Registered with the declared type, a ref to engine::Component, and not as an ILevelState
    // pointer like the one GetCurrentLevelState returns.
    t.Field("currentLevelState", &LevelController_BathroomSink::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_BathroomSink::shiningParticleEffect);
    t.Field("_removeBottlesState", &LevelController_BathroomSink::_removeBottlesState);
    t.Field("_removeBleachFoamState", &LevelController_BathroomSink::_removeBleachFoamState);
    t.Field("_removeScrubState", &LevelController_BathroomSink::_removeScrubState);
    t.Field("_removeWaterState", &LevelController_BathroomSink::_removeWaterState);
    t.Field("_removeSkinSelection", &LevelController_BathroomSink::_removeSkinSelection);
    t.Field("screenTransitionAnimator", &LevelController_BathroomSink::screenTransitionAnimator);
    t.Field("_progressionBar", &LevelController_BathroomSink::_progressionBar);
    t.Field("_progressionStateController", &LevelController_BathroomSink::_progressionStateController);
    t.Field("eventStartNames", &LevelController_BathroomSink::eventStartNames);
    t.Field("eventEndNames", &LevelController_BathroomSink::eventEndNames);
    // The methods listed from here on all take no arguments and return void. ActivateState, the
    // two getters and the transition routine don't fit that shape and are left out, so they can't
    // be found by name through this table.
    t.Method("EnableProgressionBarClosure", &LevelController_BathroomSink::EnableProgressionBarClosure);
    t.Method("SendLevelEndEvent", &LevelController_BathroomSink::SendLevelEndEvent);
    t.Method("MustDeactivateLoadingPanel", &LevelController_BathroomSink::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_BathroomSink::PlayParticles);
    t.Method("ReloadCurrentState", &LevelController_BathroomSink::ReloadCurrentState);
    t.Method("ReloadCurrentStateWithTransition", &LevelController_BathroomSink::ReloadCurrentStateWithTransition);
    t.Method("ProceedToNextState", &LevelController_BathroomSink::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_BathroomSink::LoadSelectionScene);
    t.Method("StopSfxLoopingSound", &LevelController_BathroomSink::StopSfxLoopingSound);
}

// The class and its registered name are passed separately, so renaming the class doesn't change
// the string.
ENGINE_REGISTER_TYPE(LevelController_BathroomSink, "LevelController_BathroomSink")
