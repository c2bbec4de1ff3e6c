/*
 * Supplies the bodies of the kitchen selection screen and the long table that describes it to
 * reflection. The handlers, checks and reset methods are empty and do not call one another, so no
 * state passes between them and their order does not matter. Reflect is the one function with work
 * to do: it records the base class, then the fields, then 38 methods, each as a text name paired
 * with a member pointer. The text and the pointer are maintained by hand, so a rename has to be
 * considered on both sides.
 */
#include "game/Template/LevelSelectionKitchen.h"

void LevelSelectionKitchen::SetKitchenSoundPlayedPrefs() {}
void LevelSelectionKitchen::EnableCompletedIconsButtons() {}
void LevelSelectionKitchen::DisableCompletedIconsButtons() {}
// Reads no stored preference and sets no field, so calling it repeatedly gives the same result as
// not calling it.
void LevelSelectionKitchen::CheckAllPrefsForSetEnvironments() {}
void LevelSelectionKitchen::CheckToShowRateUsPanel() {}
// Returns void and not a Routine, so a caller gets nothing to wait on; control comes straight
// back.
void LevelSelectionKitchen::ShowRateUsPanelAfterDelay() {}
void LevelSelectionKitchen::CallAllOtherEnviornmentSettings() {}
void LevelSelectionKitchen::DisableRespectiveButton() {}
// Takes the text by const reference, so passing an existing std::string makes no copy. The body
// keeps neither argument, so a temporary string may end right after the call.
void LevelSelectionKitchen::ZoomInAndTransition(engine::Ref<engine::Transform>, const std::string&) {}
// With no coroutine keyword in the body, this is a plain function that returns a value-initialised
// Routine at once, without suspending.
engine::Routine LevelSelectionKitchen::WaitForFadeAndActivateScene() { return {}; }
void LevelSelectionKitchen::OnClickCabinet() {}
void LevelSelectionKitchen::OnClickSink() {}
void LevelSelectionKitchen::OnClickFridge() {}
void LevelSelectionKitchen::OnClickStove() {}
// Disable and enable do not act as a pair that keeps a count or a flag: neither one records that
// it was called.
void LevelSelectionKitchen::DisableAllButtons() {}
void LevelSelectionKitchen::EnableAllButtons() {}
void LevelSelectionKitchen::EnableRespectiveCabinet() {}
void LevelSelectionKitchen::PLayShelfSmokeEffect() {}
void LevelSelectionKitchen::EnableRespectiveSink() {}
void LevelSelectionKitchen::EnableRespectiveStove() {}
void LevelSelectionKitchen::EnableRespectiveFridge() {}
void LevelSelectionKitchen::EnableRespectiveWall() {}
void LevelSelectionKitchen::EnableRespectiveFloor() {}
void LevelSelectionKitchen::EnableRespectiveHood() {}
void LevelSelectionKitchen::EnableRespectivePan() {}
void LevelSelectionKitchen::EnableRespectiveCrokeries() {}
void LevelSelectionKitchen::PlayParticles() {}
// The seven handlers from here to the fridge ignore their index, so 0, -1 and 100 all behave alike
// and no range check is made.
void LevelSelectionKitchen::OnClickRespectiveWall(int) {}
// Spelt differently from its neighbours, so a text search for OnClickRespective misses the floor
// handler. The header and the reflection entry have to use this same spelling.
void LevelSelectionKitchen::OnClickRepectiveFloor(int) {}
void LevelSelectionKitchen::OnClickRespectiveHood(int) {}
void LevelSelectionKitchen::OnClickRespectiveCabinet(int) {}
void LevelSelectionKitchen::OnClickRespectiveSink(int) {}
void LevelSelectionKitchen::OnClickRespectiveStove(int) {}
void LevelSelectionKitchen::OnClickRespectiveFridge(int) {}
void LevelSelectionKitchen::OnClickNext() {}
void LevelSelectionKitchen::AppearFinalNext() {}
void LevelSelectionKitchen::OnClickResetNext() {}
// Leaves the fields alone: if nextButtonIndex is 2 before the call, it is 2 afterwards.
void LevelSelectionKitchen::ResetEverything() {}
void LevelSelectionKitchen::LoadBathroomLevel() {}
void LevelSelectionKitchen::DisableAllPanels() {}
void LevelSelectionKitchen::Awake() {}
void LevelSelectionKitchen::Start() {}

// The compiler checks the member pointers but not the literals, so two lines with the same text,
// or a literal that names another member, would still build. When adding a line by copying one,
// change both halves.
void LevelSelectionKitchen::Reflect(engine::TypeInfo<LevelSelectionKitchen>& t) {
    // Names the direct base explicitly, as there is no argument from which the template could
    // deduce it.
    t.Base<engine::Component>();
    t.Field("Buttons", &LevelSelectionKitchen::Buttons);
    t.Field("completedIcons", &LevelSelectionKitchen::completedIcons);
    t.Field("mainCamera", &LevelSelectionKitchen::mainCamera);
    t.Field("zoomDuration", &LevelSelectionKitchen::zoomDuration);
    t.Field("zoomAmount", &LevelSelectionKitchen::zoomAmount);
    // The four targets run cabinet, sink, fridge, stove, while the button flags and complete icons
    // further down put the stove before the fridge. Go by name when matching them.
    t.Field("cabinetTarget", &LevelSelectionKitchen::cabinetTarget);
    t.Field("sinkTarget", &LevelSelectionKitchen::sinkTarget);
    t.Field("fridgeTarget", &LevelSelectionKitchen::fridgeTarget);
    t.Field("stoveTarget", &LevelSelectionKitchen::stoveTarget);
    // The clean group and the dirty group below cover the same seven parts in the same order.
    // Singular and plural differ between them, as in cleanSinks and dirtySink, so one name cannot
    // be built from the other by swapping the prefix.
    t.Field("cleanShelfs", &LevelSelectionKitchen::cleanShelfs);
    t.Field("cleanSinks", &LevelSelectionKitchen::cleanSinks);
    t.Field("cleanStoves", &LevelSelectionKitchen::cleanStoves);
    t.Field("cleanFridges", &LevelSelectionKitchen::cleanFridges);
    t.Field("cleanHoods", &LevelSelectionKitchen::cleanHoods);
    t.Field("cleanWalls", &LevelSelectionKitchen::cleanWalls);
    t.Field("cleanFloors", &LevelSelectionKitchen::cleanFloors);
    // The first of the four pan fields carries no number and there is no pans1, so a name built
    // from a counter that starts at 1 would miss it.
    t.Field("pans", &LevelSelectionKitchen::pans);
    t.Field("pans2", &LevelSelectionKitchen::pans2);
    t.Field("pans3", &LevelSelectionKitchen::pans3);
    t.Field("pans4", &LevelSelectionKitchen::pans4);
    t.Field("magnets", &LevelSelectionKitchen::magnets);
    t.Field("crokeries", &LevelSelectionKitchen::crokeries);
    // The smoke effects cover the same seven parts as the clean and dirty groups but in another
    // order: the shelf is fourth here and first there.
    t.Field("sinkSmokeEffect", &LevelSelectionKitchen::sinkSmokeEffect);
    t.Field("stoveSmokeEffect", &LevelSelectionKitchen::stoveSmokeEffect);
    t.Field("fridgeSmokeEffect", &LevelSelectionKitchen::fridgeSmokeEffect);
    t.Field("shelfSmokeEffect", &LevelSelectionKitchen::shelfSmokeEffect);
    t.Field("floorSmokeEffect", &LevelSelectionKitchen::floorSmokeEffect);
    t.Field("hoodSmokeEffect", &LevelSelectionKitchen::hoodSmokeEffect);
    t.Field("wallSmokeEffect", &LevelSelectionKitchen::wallSmokeEffect);
    t.Field("dirtyShelfs", &LevelSelectionKitchen::dirtyShelfs);
    t.Field("dirtySink", &LevelSelectionKitchen::dirtySink);
    t.Field("dirtyStove", &LevelSelectionKitchen::dirtyStove);
    t.Field("dirtyFridge", &LevelSelectionKitchen::dirtyFridge);
    t.Field("dirtyHood", &LevelSelectionKitchen::dirtyHood);
    t.Field("dirtyWalls", &LevelSelectionKitchen::dirtyWalls);
    t.Field("dirtyFloors", &LevelSelectionKitchen::dirtyFloors);
    t.Field("Paper", &LevelSelectionKitchen::Paper);
    t.Field("isAllowToChangeOtherEnviornments", &LevelSelectionKitchen::isAllowToChangeOtherEnviornments);
    // Selection panels are listed for the wall, floor and hood; the cabinet, sink, stove and
    // fridge have targets, button flags and complete icons instead.
    t.Field("WallSelectionPanel", &LevelSelectionKitchen::WallSelectionPanel);
    t.Field("FloorSelectionPanel", &LevelSelectionKitchen::FloorSelectionPanel);
    t.Field("HoodSelectionPanel", &LevelSelectionKitchen::HoodSelectionPanel);
    t.Field("shiningParticleEffect", &LevelSelectionKitchen::shiningParticleEffect);
    // The flags say shelf where the targets and complete icons say cabinet, so search for both
    // words when following this part of the screen.
    t.Field("isAllowToDisableShelfButton", &LevelSelectionKitchen::isAllowToDisableShelfButton);
    t.Field("isAllowToDisableSinkButton", &LevelSelectionKitchen::isAllowToDisableSinkButton);
    t.Field("isAllowToDisableStoveButton", &LevelSelectionKitchen::isAllowToDisableStoveButton);
    t.Field("isAllowToDisableFridgeButton", &LevelSelectionKitchen::isAllowToDisableFridgeButton);
    t.Field("nextButtonIndex", &LevelSelectionKitchen::nextButtonIndex);
    t.Field("NextButton", &LevelSelectionKitchen::NextButton);
    t.Field("fadePanel", &LevelSelectionKitchen::fadePanel);
    t.Field("fadeDuration", &LevelSelectionKitchen::fadeDuration);
    t.Field("SceneTransitionAnimatior", &LevelSelectionKitchen::SceneTransitionAnimatior);
    t.Field("BGMSource", &LevelSelectionKitchen::BGMSource);
    // The four icon names share one unusual spelling in both the literal and the member. Changing
    // the literal changes the registered name, so whatever looks the field up by text has to
    // change along with it.
    t.Field("cabinetComnpleteIcon", &LevelSelectionKitchen::cabinetComnpleteIcon);
    t.Field("sinkComnpleteIcon", &LevelSelectionKitchen::sinkComnpleteIcon);
    t.Field("stoveComnpleteIcon", &LevelSelectionKitchen::stoveComnpleteIcon);
    t.Field("fridgeComnpleteIcon", &LevelSelectionKitchen::fridgeComnpleteIcon);
    t.Field("loopingSources", &LevelSelectionKitchen::loopingSources);
    // These numbers start at 1, whereas vector positions start at 0, so a mapping between the two
    // has to shift by one: position 0 goes with Skin1.
    t.Field("Skin1CabinetAnimator", &LevelSelectionKitchen::Skin1CabinetAnimator);
    t.Field("Skin2CabinetAnimator", &LevelSelectionKitchen::Skin2CabinetAnimator);
    t.Field("Skin3CabinetAnimator", &LevelSelectionKitchen::Skin3CabinetAnimator);
    t.Field("FinalNextButton", &LevelSelectionKitchen::FinalNextButton);
    t.Field("isAlreadyCalledRateUs", &LevelSelectionKitchen::isAlreadyCalledRateUs);
    // The methods follow in the order of their definitions above. ZoomInAndTransition,
    // WaitForFadeAndActivateScene, Awake and Start have no entry, so they cannot be found by name
    // through this table.
    t.Method("SetKitchenSoundPlayedPrefs", &LevelSelectionKitchen::SetKitchenSoundPlayedPrefs);
    t.Method("EnableCompletedIconsButtons", &LevelSelectionKitchen::EnableCompletedIconsButtons);
    t.Method("DisableCompletedIconsButtons", &LevelSelectionKitchen::DisableCompletedIconsButtons);
    t.Method("CheckAllPrefsForSetEnvironments", &LevelSelectionKitchen::CheckAllPrefsForSetEnvironments);
    t.Method("CheckToShowRateUsPanel", &LevelSelectionKitchen::CheckToShowRateUsPanel);
    t.Method("ShowRateUsPanelAfterDelay", &LevelSelectionKitchen::ShowRateUsPanelAfterDelay);
    t.Method("CallAllOtherEnviornmentSettings", &LevelSelectionKitchen::CallAllOtherEnviornmentSettings);
    t.Method("DisableRespectiveButton", &LevelSelectionKitchen::DisableRespectiveButton);
    t.Method("OnClickCabinet", &LevelSelectionKitchen::OnClickCabinet);
    t.Method("OnClickSink", &LevelSelectionKitchen::OnClickSink);
    t.Method("OnClickFridge", &LevelSelectionKitchen::OnClickFridge);
    t.Method("OnClickStove", &LevelSelectionKitchen::OnClickStove);
    t.Method("DisableAllButtons", &LevelSelectionKitchen::DisableAllButtons);
    t.Method("EnableAllButtons", &LevelSelectionKitchen::EnableAllButtons);
    t.Method("EnableRespectiveCabinet", &LevelSelectionKitchen::EnableRespectiveCabinet);
    // Lookups that compare case must use the capital L in this name, because the literal copies
    // the member exactly.
    t.Method("PLayShelfSmokeEffect", &LevelSelectionKitchen::PLayShelfSmokeEffect);
    t.Method("EnableRespectiveSink", &LevelSelectionKitchen::EnableRespectiveSink);
    t.Method("EnableRespectiveStove", &LevelSelectionKitchen::EnableRespectiveStove);
    t.Method("EnableRespectiveFridge", &LevelSelectionKitchen::EnableRespectiveFridge);
    t.Method("EnableRespectiveWall", &LevelSelectionKitchen::EnableRespectiveWall);
    t.Method("EnableRespectiveFloor", &LevelSelectionKitchen::EnableRespectiveFloor);
    t.Method("EnableRespectiveHood", &LevelSelectionKitchen::EnableRespectiveHood);
    t.Method("EnableRespectivePan", &LevelSelectionKitchen::EnableRespectivePan);
    t.Method("EnableRespectiveCrokeries", &LevelSelectionKitchen::EnableRespectiveCrokeries);
    t.Method("PlayParticles", &LevelSelectionKitchen::PlayParticles);
    // The entries from here to the fridge point to methods with an int parameter, so a caller that
    // works by name has to supply an index; the methods around them take none.
    t.Method("OnClickRespectiveWall", &LevelSelectionKitchen::OnClickRespectiveWall);
    t.Method("OnClickRepectiveFloor", &LevelSelectionKitchen::OnClickRepectiveFloor);
    t.Method("OnClickRespectiveHood", &LevelSelectionKitchen::OnClickRespectiveHood);
    t.Method("OnClickRespectiveCabinet", &LevelSelectionKitchen::OnClickRespectiveCabinet);
    t.Method("OnClickRespectiveSink", &LevelSelectionKitchen::OnClickRespectiveSink);
    t.Method("OnClickRespectiveStove", &LevelSelectionKitchen::OnClickRespectiveStove);
    t.Method("OnClickRespectiveFridge", &LevelSelectionKitchen::OnClickRespectiveFridge);
    t.Method("OnClickNext", &LevelSelectionKitchen::OnClickNext);
    t.Method("AppearFinalNext", &LevelSelectionKitchen::AppearFinalNext);
    t.Method("OnClickResetNext", &LevelSelectionKitchen::OnClickResetNext);
    t.Method("ResetEverything", &LevelSelectionKitchen::ResetEverything);
    t.Method("LoadBathroomLevel", &LevelSelectionKitchen::LoadBathroomLevel);
    t.Method("DisableAllPanels", &LevelSelectionKitchen::DisableAllPanels);
}

// The first argument is the class itself and is checked by the compiler; the second is plain text
// and stays the same if the class is renamed.
ENGINE_REGISTER_TYPE(LevelSelectionKitchen, "LevelSelectionKitchen")
