/*
 * Supplies the member definitions of the shower-area controller and describes the class to the
 * engine. The operations have empty bodies or return a fixed value, so calling them in any order
 * leaves the object's fields unchanged. The working part is Reflect, which lists the base class,
 * the data fields and a chosen set of methods by name. The registration macro at the end ties the
 * class to its string name.
 */
#include "game/Template/LevelController_ShowerArea.h"

#include "game/Template/ProgressStateController.h"
#include "game/Template/ShowerAreaTapOnHole.h"
#include "game/Template/ShowerArea_AutoConnectPartsSkinSelection.h"
#include "game/Template/ShowerArea_CleanDirt.h"
#include "game/Template/ShowerArea_ScrubGroutArea.h"
#include "game/Template/ShowerArea_UnScrewHoleArea.h"
#include "game/Template/ShowerState_BleachFoam.h"
#include "game/Template/ShowerState_ClearTrash.h"
#include "game/Template/ShowerState_GroutAreaClean.h"
#include "game/Template/ShowerState_ScrubState.h"
#include "game/Template/ShowerState_WashBath.h"
#include "game/Template/ShowerState_WaterLayer.h"

void LevelController_ShowerArea::EnableProgressionBarClosure() {}
void LevelController_ShowerArea::SendLevelEndEvent() {}
void LevelController_ShowerArea::MustDeactivateLoadingPanel() {}
void LevelController_ShowerArea::PlayParticles() {}
void LevelController_ShowerArea::ReloadCurrentState() {}
void LevelController_ShowerArea::ReloadCurrentStateWithTransition() {}
// Contains no co_await or co_yield, so it is an ordinary function that returns a default Routine
// at once instead of a suspended coroutine.
engine::Routine LevelController_ShowerArea::ReloadStateWithTransitionRoutine() { return {}; }
// Returns the constant 0 without reading currentStateIndex: with the field set to 3, a caller
// still gets 0.
int LevelController_ShowerArea::GetCurrentStateIndex() { return 0; }
// The result is null on every call, so callers must test it before using the interface.
ILevelState* LevelController_ShowerArea::GetCurrentLevelState() { return nullptr; }
void LevelController_ShowerArea::ProceedToNextState() {}
void LevelController_ShowerArea::LoadSelectionScene() {}
// The parameters are unnamed because the body reads neither. The default for the second one is in
// the header and must not be repeated here.
void LevelController_ShowerArea::ActivateState(int, bool) {}
void LevelController_ShowerArea::StopSfxLoopingSound() {}
void LevelController_ShowerArea::Awake() {}
void LevelController_ShowerArea::Start() {}

// Covers all 20 instance fields in header order; the static instance_ is left out. A new field has
// to be added here as well to be reflected.
void LevelController_ShowerArea::Reflect(engine::TypeInfo<LevelController_ShowerArea>& t) {
    // Must agree with the base class in the header; changing one means changing the other.
    t.Base<engine::Component>();
    t.Field("stateObjects", &LevelController_ShowerArea::stateObjects);
    t.Field("currentStateIndex", &LevelController_ShowerArea::currentStateIndex);
    t.Field("currentLevelState", &LevelController_ShowerArea::currentLevelState);
    t.Field("shiningParticleEffect", &LevelController_ShowerArea::shiningParticleEffect);
    t.Field("_clearTrashState", &LevelController_ShowerArea::_clearTrashState);
    t.Field("_waterLayer", &LevelController_ShowerArea::_waterLayer);
    t.Field("_bleachFoam", &LevelController_ShowerArea::_bleachFoam);
    t.Field("_scrubState", &LevelController_ShowerArea::_scrubState);
    t.Field("_washBath", &LevelController_ShowerArea::_washBath);
    t.Field("_groutAreaClean", &LevelController_ShowerArea::_groutAreaClean);
    t.Field("_tapOnHole", &LevelController_ShowerArea::_tapOnHole);
    t.Field("_UnScrewHoleArea", &LevelController_ShowerArea::_UnScrewHoleArea);
    t.Field("_scrubGroutArea", &LevelController_ShowerArea::_scrubGroutArea);
    t.Field("_cleanDirt", &LevelController_ShowerArea::_cleanDirt);
    t.Field("_skinSelection", &LevelController_ShowerArea::_skinSelection);
    t.Field("ProgressionBar", &LevelController_ShowerArea::ProgressionBar);
    t.Field("_progressionStateController", &LevelController_ShowerArea::_progressionStateController);
    t.Field("screenTransitionAnimator", &LevelController_ShowerArea::screenTransitionAnimator);
    t.Field("eventStartNames", &LevelController_ShowerArea::eventStartNames);
    t.Field("eventEndNames", &LevelController_ShowerArea::eventEndNames);
    // The nine methods registered from here on all return void and take no arguments.
    // ActivateState, the two getters and the routine do not fit that shape and are absent.
    t.Method("EnableProgressionBarClosure", &LevelController_ShowerArea::EnableProgressionBarClosure);
    t.Method("SendLevelEndEvent", &LevelController_ShowerArea::SendLevelEndEvent);
    t.Method("MustDeactivateLoadingPanel", &LevelController_ShowerArea::MustDeactivateLoadingPanel);
    t.Method("PlayParticles", &LevelController_ShowerArea::PlayParticles);
    t.Method("ReloadCurrentState", &LevelController_ShowerArea::ReloadCurrentState);
    t.Method("ReloadCurrentStateWithTransition", &LevelController_ShowerArea::ReloadCurrentStateWithTransition);
    t.Method("ProceedToNextState", &LevelController_ShowerArea::ProceedToNextState);
    t.Method("LoadSelectionScene", &LevelController_ShowerArea::LoadSelectionScene);
    t.Method("StopSfxLoopingSound", &LevelController_ShowerArea::StopSfxLoopingSound);
}

ENGINE_REGISTER_TYPE(LevelController_ShowerArea, "LevelController_ShowerArea")
