/*
 * Implements the mirror controller's operations and lists its members for reflection. Each
 * operation stands alone: there are no calls between them, and the value-returning ones yield
 * constants. Reflect goes from the base type to the fields and on to the methods that can be
 * looked up by name, leaving out those that take arguments or return a value.
 */
#include "game/Template/LevelController_Mirror.h"

#include "game/Template/MirrorState_DirtyLayerRemove.h"
#include "game/Template/MirrorState_DropletState.h"
#include "game/Template/MirrorState_SkinSelection.h"
#include "game/Template/MirrorState_SoapyState.h"
#include "game/Template/MirrorState_VipeMirror.h"
#include "game/Template/ProgressStateController.h"

void LevelController_Mirror::EnableProgressionBarClosure() {}
void LevelController_Mirror::SendLevelEndEvent() {}
void LevelController_Mirror::MustDeactivateLoadingPanel() {}
void LevelController_Mirror::PlayParticles() {}
void LevelController_Mirror::ReloadCurrentState() {}
void LevelController_Mirror::ReloadCurrentStateWithTransition() {}
// Calling this starts no timed work: the function finishes immediately and the caller receives a
// Routine made from empty braces.
engine::Routine LevelController_Mirror::ReloadStateWithTransitionRoutine() { return {}; }
// Gives 0 for every controller, so the result can't tell a controller on its first step from one
// whose currentStateIndex is, say, 4.
int LevelController_Mirror::GetCurrentStateIndex() { return 0; }
// Null is returned even if currentLevelState is set, so the result must be checked before any call
// through it.
ILevelState* LevelController_Mirror::GetCurrentLevelState() { return nullptr; }
void LevelController_Mirror::ProceedToNextState() {}
void LevelController_Mirror::LoadSelectionScene() {}
void LevelController_Mirror::ActivateState(int, bool) {}
void LevelController_Mirror::StopSfxLoopingSound() {}
void LevelController_Mirror::Awake() {}
void LevelController_Mirror::Start() {}

void LevelController_Mirror::Reflect(engine::TypeInfo<LevelController_Mirror>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_Mirror::stateObjects);
    t.Field("currentStateIndex", &LevelController_Mirror::currentStateIndex);
    // The member pointer fixes the field's type as a component ref; the interface type appears
    // only in GetCurrentLevelState.
    t.Field("currentLevelState", &LevelController_Mirror::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_Mirror::shiningParticleEffect);
    t.Field("_removeDirtyLayerState", &LevelController_Mirror::_removeDirtyLayerState);
    t.Field("_soapyState", &LevelController_Mirror::_soapyState);
    t.Field("_dropletState", &LevelController_Mirror::_dropletState);
    t.Field("_viperState", &LevelController_Mirror::_viperState);
    t.Field("_skinSelection", &LevelController_Mirror::_skinSelection);
    // Despite its name this is a ref to a plain GameObject; the typed controller is the next
    // field, _progressionStateController.
    t.Field("progressionBarController", &LevelController_Mirror::progressionBarController);
    t.Field("_progressionStateController", &LevelController_Mirror::_progressionStateController);
    t.Field("screenTransitionAnimator", &LevelController_Mirror::screenTransitionAnimator);
    t.Field("eventStartNames", &LevelController_Mirror::eventStartNames);
    t.Field("eventEndNames", &LevelController_Mirror::eventEndNames);
    t.Method("EnableProgressionBarClosure", &LevelController_Mirror::EnableProgressionBarClosure);
    t.Method("SendLevelEndEvent", &LevelController_Mirror::SendLevelEndEvent);
    t.Method("MustDeactivateLoadingPanel", &LevelController_Mirror::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_Mirror::PlayParticles);
    t.Method("ReloadCurrentState", &LevelController_Mirror::ReloadCurrentState);
    // The void starter is exposed by name, while ReloadStateWithTransitionRoutine, which returns
    // the Routine, is not.
    t.Method("ReloadCurrentStateWithTransition", &LevelController_Mirror::ReloadCurrentStateWithTransition);
    t.Method("ProceedToNextState", &LevelController_Mirror::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_Mirror::LoadSelectionScene);
    t.Method("StopSfxLoopingSound", &LevelController_Mirror::StopSfxLoopingSound);
}

// Uses the complete class, so it has to come after the class header is included.
ENGINE_REGISTER_TYPE(LevelController_Mirror, "LevelController_Mirror")
