/*
 * Defines the aquarium level on top of Level, with empty bodies for its steps, progress callbacks,
 * menu and lifecycle methods. The methods come in pairs, a Step_ method and an OnProgress_ method
 * for each of ten jobs, from polishing the frame to filling the water. No Step_ body starts its
 * OnProgress_ partner, and no OnProgress_ body moves on to a next step, so the order of
 * definitions is not an order of execution. Reflect adds this class's own members to those that
 * Level registers.
 */
#include "game/Template/LevelController_Aquarium.h"

#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/Template/Aquarium_Algae.h"
#include "game/Template/Aquarium_AlgaeRemover.h"
#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/Aquarium_DragGlass.h"
#include "game/Template/Aquarium_DrainingMatchine.h"
#include "game/Template/Aquarium_FillPosition.h"
#include "game/Template/Aquarium_Filler.h"
#include "game/Template/Aquarium_FishingTool.h"
#include "game/Template/Aquarium_GlassCloth.h"
#include "game/Template/Aquarium_HookPoint.h"
#include "game/Template/Aquarium_SandPaper.h"
#include "game/Template/Aquarium_Spray.h"
#include "game/Template/Aquarium_WaterPipe.h"
#include "game/Template/Aquarium_WoodPolisher.h"
#include "game/Template/ProgressBarManager.h"

// Takes no delay, unlike Level::LoadNextStep(float), which is not virtual. Code holding a Level
// reference therefore reaches the float version and not this one.
void LevelController_Aquarium::LoadNextStep() {}
void LevelController_Aquarium::Step_PolishFrame() {}
// The only progress callback with a float; the value is ignored, so 0.5 and 1 have the same
// result. No threshold for completion is applied here.
void LevelController_Aquarium::OnProgress_PolishFrame(float) {}
void LevelController_Aquarium::Step_Filler() {}
void LevelController_Aquarium::OnProgress_Filler() {}
void LevelController_Aquarium::Step_SandPaper() {}
void LevelController_Aquarium::OnProgress_SandPaper() {}
void LevelController_Aquarium::Step_RemoveAlgae() {}
// Takes a position where the other callbacks take nothing or a float. It is also the one progress
// callback without an entry in Reflect, so it has to be called from C++.
void LevelController_Aquarium::OnProgress_RemoveAlgae(engine::Vector3) {}
void LevelController_Aquarium::Step_RemoveHookPoints() {}
void LevelController_Aquarium::OnProgress_HookPoint() {}
void LevelController_Aquarium::Step_SpraySoap() {}
void LevelController_Aquarium::OnProgress_SpraySoap() {}
void LevelController_Aquarium::Step_CleanGlass() {}
void LevelController_Aquarium::OnProgress_CleanGlass() {}
void LevelController_Aquarium::Step_DrainWater() {}
void LevelController_Aquarium::OnProgress_DrainWater() {}
void LevelController_Aquarium::Step_PlaceGlassPieces() {}
void LevelController_Aquarium::OnProgress_PlaceGlassPieces() {}
void LevelController_Aquarium::Step_FillWater() {}
void LevelController_Aquarium::OnProgress_FillWater() {}
void LevelController_Aquarium::EffectShow() {}
void LevelController_Aquarium::Show_Menu() {}
// Does not index allAquariums, so the number is not checked against that list and any int is
// accepted.
void LevelController_Aquarium::OnSelect_Menu(int) {}
void LevelController_Aquarium::OnNextButton() {}
void LevelController_Aquarium::OnHomeButton() {}
void LevelController_Aquarium::BackToDrawingRoom() {}
void LevelController_Aquarium::ToDrawingRoom() {}
void LevelController_Aquarium::CallAdAfterDelay() {}
// Level has a non-virtual method with the same name. Which body runs depends on the static type of
// the caller's pointer or reference, so a change made here does not affect calls made through
// Level.
void LevelController_Aquarium::MustDeactivateLoadingPanel() {}
void LevelController_Aquarium::Awake() {}
void LevelController_Aquarium::OnEnable() {}
// Does not call Level::Start. That body is empty too, so nothing is skipped now, but work added to
// the base Start would not run for this level unless it is called from here.
void LevelController_Aquarium::Start() {}
void LevelController_Aquarium::OnDisable() {}

// Static, and filled with member pointers, so it can run before any aquarium exists. The text
// names are typed by hand and keep the spelling of the members, as in "hightLightAnimator_top" and
// "drainingMatchine"; correcting a spelling on one side alone leaves the two different. Awake,
// OnEnable, Start and OnDisable have no entries.
void LevelController_Aquarium::Reflect(engine::TypeInfo<LevelController_Aquarium>& t) {
    // Names Level and not engine::Component as the base, since stepIndex, centerPoint and the
    // other shared fields are registered there and are not repeated below.
    t.Base<Level>();
    t.Field("sparklesEffect", &LevelController_Aquarium::sparklesEffect);
    t.Field("hightLightAnimator_top", &LevelController_Aquarium::hightLightAnimator_top);
    t.Field("hightLightAnimator_clearedtop", &LevelController_Aquarium::hightLightAnimator_clearedtop);
    t.Field("hightLightAnimator_stand", &LevelController_Aquarium::hightLightAnimator_stand);
    t.Field("hightLightAnimator_dirtyWater", &LevelController_Aquarium::hightLightAnimator_dirtyWater);
    t.Field("woodPolisher", &LevelController_Aquarium::woodPolisher);
    t.Field("polish_ScratchCardManager", &LevelController_Aquarium::polish_ScratchCardManager);
    // Several entries with the "all" prefix stand beside single tools such as filler and
    // sandPaper. Their sizes are not compared with totalCount in this code, so keeping them in
    // agreement is up to whoever fills the data.
    t.Field("allFillPositions", &LevelController_Aquarium::allFillPositions);
    t.Field("_topCollider", &LevelController_Aquarium::_topCollider);
    t.Field("clearedTop", &LevelController_Aquarium::clearedTop);
    t.Field("dirtyTop", &LevelController_Aquarium::dirtyTop);
    t.Field("filler", &LevelController_Aquarium::filler);
    t.Field("sandPaper", &LevelController_Aquarium::sandPaper);
    t.Field("algaeRemover", &LevelController_Aquarium::algaeRemover);
    t.Field("allAlgaes", &LevelController_Aquarium::allAlgaes);
    t.Field("allHookPoints", &LevelController_Aquarium::allHookPoints);
    t.Field("fishingTool", &LevelController_Aquarium::fishingTool);
    t.Field("spray", &LevelController_Aquarium::spray);
    t.Field("glassCloth", &LevelController_Aquarium::glassCloth);
    t.Field("glassDirt", &LevelController_Aquarium::glassDirt);
    t.Field("allBubbles", &LevelController_Aquarium::allBubbles);
    t.Field("glassMask", &LevelController_Aquarium::glassMask);
    t.Field("drainingMatchine", &LevelController_Aquarium::drainingMatchine);
    t.Field("allGlassPieces", &LevelController_Aquarium::allGlassPieces);
    t.Field("glassPiecesParent", &LevelController_Aquarium::glassPiecesParent);
    // The broken and the fixed glass are separate entries, and no body here switches between them.
    t.Field("brokenGlassTr", &LevelController_Aquarium::brokenGlassTr);
    t.Field("fixedGlassTr", &LevelController_Aquarium::fixedGlassTr);
    t.Field("fixedGlassRe", &LevelController_Aquarium::fixedGlassRe);
    t.Field("innerAquarium_1", &LevelController_Aquarium::innerAquarium_1);
    t.Field("innerAquarium_2", &LevelController_Aquarium::innerAquarium_2);
    t.Field("waterPipe", &LevelController_Aquarium::waterPipe);
    t.Field("allAquariums", &LevelController_Aquarium::allAquariums);
    t.Field("nextButton", &LevelController_Aquarium::nextButton);
    t.Field("homeButton", &LevelController_Aquarium::homeButton);
    t.Field("_progressBarManager", &LevelController_Aquarium::_progressBarManager);
    // Stored as data and not computed from the lists, so adding an item to a list does not change
    // it.
    t.Field("totalCount", &LevelController_Aquarium::totalCount);
    // The cast fixes the signature to the version without parameters. Level registers the same
    // text name for its float version, so "LoadNextStep" alone does not say which argument list
    // applies.
    t.Method("LoadNextStep", static_cast<void (LevelController_Aquarium::*)()>(&LevelController_Aquarium::LoadNextStep));
    t.Method("Step_PolishFrame", &LevelController_Aquarium::Step_PolishFrame);
    // A call by name must pass one float here, while the other OnProgress_ entries take no
    // argument.
    t.Method("OnProgress_PolishFrame", &LevelController_Aquarium::OnProgress_PolishFrame);
    t.Method("Step_Filler", &LevelController_Aquarium::Step_Filler);
    t.Method("OnProgress_Filler", &LevelController_Aquarium::OnProgress_Filler);
    t.Method("Step_SandPaper", &LevelController_Aquarium::Step_SandPaper);
    t.Method("OnProgress_SandPaper", &LevelController_Aquarium::OnProgress_SandPaper);
    t.Method("Step_RemoveAlgae", &LevelController_Aquarium::Step_RemoveAlgae);
    t.Method("Step_RemoveHookPoints", &LevelController_Aquarium::Step_RemoveHookPoints);
    t.Method("OnProgress_HookPoint", &LevelController_Aquarium::OnProgress_HookPoint);
    t.Method("Step_SpraySoap", &LevelController_Aquarium::Step_SpraySoap);
    t.Method("OnProgress_SpraySoap", &LevelController_Aquarium::OnProgress_SpraySoap);
    t.Method("Step_CleanGlass", &LevelController_Aquarium::Step_CleanGlass);
    t.Method("OnProgress_CleanGlass", &LevelController_Aquarium::OnProgress_CleanGlass);
    t.Method("Step_DrainWater", &LevelController_Aquarium::Step_DrainWater);
    t.Method("OnProgress_DrainWater", &LevelController_Aquarium::OnProgress_DrainWater);
    t.Method("Step_PlaceGlassPieces", &LevelController_Aquarium::Step_PlaceGlassPieces);
    t.Method("OnProgress_PlaceGlassPieces", &LevelController_Aquarium::OnProgress_PlaceGlassPieces);
    t.Method("Step_FillWater", &LevelController_Aquarium::Step_FillWater);
    t.Method("OnProgress_FillWater", &LevelController_Aquarium::OnProgress_FillWater);
    t.Method("EffectShow", &LevelController_Aquarium::EffectShow);
    t.Method("Show_Menu", &LevelController_Aquarium::Show_Menu);
    // Needs an int, so a button wired to this entry has to supply the number; OnNextButton and
    // OnHomeButton need none.
    t.Method("OnSelect_Menu", &LevelController_Aquarium::OnSelect_Menu);
    t.Method("OnNextButton", &LevelController_Aquarium::OnNextButton);
    t.Method("OnHomeButton", &LevelController_Aquarium::OnHomeButton);
    t.Method("BackToDrawingRoom", &LevelController_Aquarium::BackToDrawingRoom);
    t.Method("ToDrawingRoom", &LevelController_Aquarium::ToDrawingRoom);
    t.Method("CallAdAfterDelay", &LevelController_Aquarium::CallAdAfterDelay);
    // Registered under the same text name as in Level, but this entry points at the aquarium's own
    // method.
    t.Method("MustDeactivateLoadingPanel", &LevelController_Aquarium::MustDeactivateLoadingPanel);
}

// Ties the class to its text name; the literal does not follow if the class is renamed.
ENGINE_REGISTER_TYPE(LevelController_Aquarium, "LevelController_Aquarium")
