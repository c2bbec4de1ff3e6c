/*
 * Supplies the bodies of the bathroom wall controller and the table that describes it to the
 * engine's reflection. The bodies read and write no member, so the object keeps the values it was
 * given, and no call order between the methods matters. Reflect lists the base class, then the
 * data fields, then nine methods, each under a text name. The WallState includes complete the six
 * step types that the header just forward declares.
 */
#include "game/Template/LevelController_WallBathroom.h"

#include "game/Template/WallState_BleachFoam.h"
#include "game/Template/WallState_DirtRemove.h"
#include "game/Template/WallState_RemoveClothes.h"
#include "game/Template/WallState_Scrub.h"
#include "game/Template/WallState_SkinSelection.h"
#include "game/Template/WallState_WaterSpray.h"

void LevelController_WallBathroom::EnableProgressionBarClosure() {}
void LevelController_WallBathroom::MustDeactivateLoadingPanel() {}
void LevelController_WallBathroom::SendLevelEndEvent() {}
void LevelController_WallBathroom::PlayParticles() {}
void LevelController_WallBathroom::ReloadCurrentState() {}
void LevelController_WallBathroom::ReloadCurrentStateWithTransition() {}
// An ordinary function, not a coroutine, since it has no co_yield, co_await or co_return: it hands
// back a value-initialised Routine at once.
engine::Routine LevelController_WallBathroom::ReloadStateWithTransitionRoutine() { return {}; }
// The result is a constant and does not follow the currentStateIndex field: with the field set to
// 3, this still returns 0.
int LevelController_WallBathroom::GetCurrentStateIndex() { return 0; }
// The result is null even when the currentLevelState field is set, so a caller must test it before
// using it.
ILevelState* LevelController_WallBathroom::GetCurrentLevelState() { return nullptr; }
void LevelController_WallBathroom::ProceedToNextState() {}
void LevelController_WallBathroom::LoadSelectionScene() {}
// The default for the second argument is written in the header alone, because C++ rejects a
// default repeated in the definition.
void LevelController_WallBathroom::ActivateState(int, bool) {}
void LevelController_WallBathroom::StopSfxLoopingSounds() {}
void LevelController_WallBathroom::Awake() {}
void LevelController_WallBathroom::Start() {}

// All public data fields are listed, while the static instance_ is not. Each entry pairs a literal
// with a member pointer: a misspelt pointer fails to compile, but a misspelt literal builds and
// registers another name.
void LevelController_WallBathroom::Reflect(engine::TypeInfo<LevelController_WallBathroom>& t) {
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_WallBathroom::stateObjects);
    t.Field("currentStateIndex", &LevelController_WallBathroom::currentStateIndex);
    t.Field("currentLevelState", &LevelController_WallBathroom::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_WallBathroom::shiningParticleEffect);
    t.Field("_removeClothesState", &LevelController_WallBathroom::_removeClothesState);
    t.Field("_dirtRemoveState", &LevelController_WallBathroom::_dirtRemoveState);
    t.Field("_bleachFoamState", &LevelController_WallBathroom::_bleachFoamState);
    t.Field("_scrubState", &LevelController_WallBathroom::_scrubState);
    t.Field("_waterSpray", &LevelController_WallBathroom::_waterSpray);
    t.Field("_wallState_SkinSelection", &LevelController_WallBathroom::_wallState_SkinSelection);
    t.Field("screenTransitionAnimator", &LevelController_WallBathroom::screenTransitionAnimator);
    t.Field("_progressionBar", &LevelController_WallBathroom::_progressionBar);
    t.Field("eventStartNames", &LevelController_WallBathroom::eventStartNames);
    t.Field("eventEndNames", &LevelController_WallBathroom::eventEndNames);
    // The methods registered from here on take no arguments and return void. ActivateState, the
    // two getters, the routine, Awake and Start have no entry.
    t.Method("EnableProgressionBarClosure", &LevelController_WallBathroom::EnableProgressionBarClosure);
    t.Method("MustDeactivateLoadingPanel", &LevelController_WallBathroom::MustDeactivateLoadingPanel);
    t.Method("SendLevelEndEvent", &LevelController_WallBathroom::SendLevelEndEvent);
    t.Method("PlayParticles", &LevelController_WallBathroom::PlayParticles);
    t.Method("ReloadCurrentState", &LevelController_WallBathroom::ReloadCurrentState);
    t.Method("ReloadCurrentStateWithTransition", &LevelController_WallBathroom::ReloadCurrentStateWithTransition);
    t.Method("ProceedToNextState", &LevelController_WallBathroom::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_WallBathroom::LoadSelectionScene);
    t.Method("StopSfxLoopingSounds", &LevelController_WallBathroom::StopSfxLoopingSounds);
}

// The name is a separate literal, so renaming the class leaves the registered name as it was until
// the text is edited too.
ENGINE_REGISTER_TYPE(LevelController_WallBathroom, "LevelController_WallBathroom")
