/*
 * Supplies the panel manager's calls and describes both the manager and its nested settings struct
 * to the reflection registry. The commands leave the panel fields alone and the queries return
 * empty, false or null, so the stored references can be read through the public fields but not
 * through the accessors. The two Reflect functions are separate because the settings struct is a
 * type of its own, held by value in a list.
 */
#include "game/Template/UIManager_Tolven.h"

#include "game/Template/UIDropAnimation.h"

// Does not fill allPanels, so that list holds just what was assigned to it from outside.
void UIManager_Tolven::InitializePanels() {}
void UIManager_Tolven::AddPanelToList(engine::Ref<engine::GameObject>, const std::string&) {}
// The result is an empty reference for every panel, so callers need to test it before use.
engine::Ref<engine::Transform> UIManager_Tolven::GetContentChild(engine::Ref<engine::GameObject>) { return {}; }
// Null means that no settings were found. Since it is returned for every name, including one
// present in panelAnimationOverrides, a caller has to check before dereferencing.
UIManager_Tolven::PanelAnimationSettings* UIManager_Tolven::GetPanelAnimationSettings(const std::string&) {
    return nullptr;
}
// Takes the settings by reference, so the pointer from GetPanelAnimationSettings must be tested
// for null before it is dereferenced to make this call.
void UIManager_Tolven::ApplyCustomAnimationSettings(engine::Ref<UIDropAnimation>, const PanelAnimationSettings&) {}
// The flag's default value is written in the declaration only; repeating it here would not
// compile.
void UIManager_Tolven::ActivatePanel(engine::Ref<engine::GameObject>, bool) {}
void UIManager_Tolven::DeactivatePanel(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::DeactivateAllPanels() {}
void UIManager_Tolven::TogglePanel(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::ActivateOverlay(engine::Ref<engine::GameObject>) {}
// Does not read currentlyActivePanel: with that field set, the result is still an empty reference.
engine::Ref<engine::GameObject> UIManager_Tolven::GetCurrentlyActivePanel() { return {}; }
// False is also the answer for the panel held in currentlyActivePanel, so this cannot be used to
// confirm that an activation took place.
bool UIManager_Tolven::IsPanelActive(engine::Ref<engine::GameObject>) { return false; }
// Returns null and not the address of an empty vector, so a caller must check the pointer before
// looping over it. The allPanels member can be read directly.
std::vector<engine::Ref<engine::GameObject>>* UIManager_Tolven::GetAllPanels() { return nullptr; }
void UIManager_Tolven::AddCustomPanel(engine::Ref<engine::GameObject>, const std::string&) {}
void UIManager_Tolven::RemovePanel(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::OnPanelButtonClicked(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::OnPanelToggleButtonClicked(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::OnOverlayButtonClicked(engine::Ref<engine::GameObject>) {}
void UIManager_Tolven::OnClosePanelButtonClicked(engine::Ref<engine::GameObject>) {}
// Does not look at the disableAnimations flag of any override, so the answer is false even where
// an entry has it set to true.
bool UIManager_Tolven::AreAnimationsDisabled(engine::Ref<engine::GameObject>) { return false; }
bool UIManager_Tolven::IsPanelMatch(engine::Ref<engine::GameObject>, const std::string&) { return false; }
// This and the accessors that follow return an empty reference without reading the matching field.
// With settingsPanel assigned, for example, Settings() is still empty.
engine::Ref<engine::GameObject> UIManager_Tolven::Settings() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Banner() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::LevelSelection() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::RateUs() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::NoWifiDialogue() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::HUD() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Pause() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::GameOver() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Victory() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Tutorial() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Inventory() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Achievement() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Leaderboard() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::DailyReward() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Loading() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::Error() const { return {}; }
// The words are in another order than in the field, which is homeIconKitchen; the same holds for
// the living room pair. A search for one spelling does not find the other.
engine::Ref<engine::GameObject> UIManager_Tolven::KitchenHomeIcon() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::LivingRoomHomeIcon() const { return {}; }
engine::Ref<engine::GameObject> UIManager_Tolven::AdLoadingPanel() const { return {}; }
void UIManager_Tolven::Awake() {}
void UIManager_Tolven::OnDestroy() {}

// No Base call appears here because the struct derives from nothing, unlike the manager below.
void UIManager_Tolven::PanelAnimationSettings::Reflect(engine::TypeInfo<PanelAnimationSettings>& t) {
    // Text that identifies the entry; GetPanelAnimationSettings and IsPanelMatch take a panel name
    // of the same string type.
    t.Field("panelName", &PanelAnimationSettings::panelName);
    t.Field("disableAnimations", &PanelAnimationSettings::disableAnimations);
    t.Field("popUpDuration", &PanelAnimationSettings::popUpDuration);
    t.Field("popDownDuration", &PanelAnimationSettings::popDownDuration);
    t.Field("bounceScale", &PanelAnimationSettings::bounceScale);
    t.Field("bounceDuration", &PanelAnimationSettings::bounceDuration);
    t.Field("randomizeStartPosition", &PanelAnimationSettings::randomizeStartPosition);
    t.Field("randomizeRotation", &PanelAnimationSettings::randomizeRotation);
    t.Field("randomPositionRange", &PanelAnimationSettings::randomPositionRange);
    t.Field("maxRotationAngle", &PanelAnimationSettings::maxRotationAngle);
}

// Every data member is listed except panelAnimations, the map keyed by raw object pointers. A new
// panel field needs its own line here, or it stays invisible to reflection.
void UIManager_Tolven::Reflect(engine::TypeInfo<UIManager_Tolven>& t) {
    t.Base<engine::Component>();
    t.Field("settingsPanel", &UIManager_Tolven::settingsPanel);
    t.Field("bannerPanel", &UIManager_Tolven::bannerPanel);
    t.Field("levelSelectionPanel", &UIManager_Tolven::levelSelectionPanel);
    t.Field("rateUsPanel", &UIManager_Tolven::rateUsPanel);
    t.Field("noWifiDialoguePanel", &UIManager_Tolven::noWifiDialoguePanel);
    t.Field("hudPanel", &UIManager_Tolven::hudPanel);
    t.Field("pausePanel", &UIManager_Tolven::pausePanel);
    t.Field("gameOverPanel", &UIManager_Tolven::gameOverPanel);
    t.Field("victoryPanel", &UIManager_Tolven::victoryPanel);
    t.Field("tutorialPanel", &UIManager_Tolven::tutorialPanel);
    t.Field("inventoryPanel", &UIManager_Tolven::inventoryPanel);
    t.Field("achievementPanel", &UIManager_Tolven::achievementPanel);
    t.Field("leaderboardPanel", &UIManager_Tolven::leaderboardPanel);
    t.Field("dailyRewardPanel", &UIManager_Tolven::dailyRewardPanel);
    t.Field("loadingPanel", &UIManager_Tolven::loadingPanel);
    t.Field("errorPanel", &UIManager_Tolven::errorPanel);
    t.Field("homeIconKitchen", &UIManager_Tolven::homeIconKitchen);
    t.Field("homeIconLivingRoom", &UIManager_Tolven::homeIconLivingRoom);
    t.Field("adLoadingPanel", &UIManager_Tolven::adLoadingPanel);
    // These four defaults share their suffixes with fields of PanelAnimationSettings, for example
    // defaultBounceScale with bounceScale. The struct's randomisation fields have no default
    // counterpart in the manager.
    t.Field("defaultPopUpDuration", &UIManager_Tolven::defaultPopUpDuration);
    t.Field("defaultPopDownDuration", &UIManager_Tolven::defaultPopDownDuration);
    t.Field("defaultBounceScale", &UIManager_Tolven::defaultBounceScale);
    t.Field("defaultBounceDuration", &UIManager_Tolven::defaultBounceDuration);
    t.Field("enableSoundEffects", &UIManager_Tolven::enableSoundEffects);
    // A vector of the nested struct, whose element fields are described by the struct's own
    // Reflect above.
    t.Field("panelAnimationOverrides", &UIManager_Tolven::panelAnimationOverrides);
    // Active-panel state is reflected along with the settings, so it can be assigned by name
    // without any panel call being made.
    t.Field("currentlyActivePanel", &UIManager_Tolven::currentlyActivePanel);
    t.Field("allPanels", &UIManager_Tolven::allPanels);
    // The registered methods all return void and take at most one panel. Calls with a second
    // argument, such as ActivatePanel and AddCustomPanel, and those that return a value are left
    // to C++ callers.
    t.Method("InitializePanels", &UIManager_Tolven::InitializePanels);
    t.Method("DeactivatePanel", &UIManager_Tolven::DeactivatePanel);
    t.Method("DeactivateAllPanels", &UIManager_Tolven::DeactivateAllPanels);
    t.Method("TogglePanel", &UIManager_Tolven::TogglePanel);
    t.Method("ActivateOverlay", &UIManager_Tolven::ActivateOverlay);
    t.Method("RemovePanel", &UIManager_Tolven::RemovePanel);
    t.Method("OnPanelButtonClicked", &UIManager_Tolven::OnPanelButtonClicked);
    t.Method("OnPanelToggleButtonClicked", &UIManager_Tolven::OnPanelToggleButtonClicked);
    t.Method("OnOverlayButtonClicked", &UIManager_Tolven::OnOverlayButtonClicked);
    t.Method("OnClosePanelButtonClicked", &UIManager_Tolven::OnClosePanelButtonClicked);
}

// Owner and nested struct are registered separately. The struct's registered name joins the two
// with a dot, where C++ writes a double colon, so a lookup has to use the dotted form.
ENGINE_REGISTER_TYPE(UIManager_Tolven, "UIManager_Tolven")
ENGINE_REGISTER_TYPE(UIManager_Tolven::PanelAnimationSettings, "UIManager_Tolven.PanelAnimationSettings")
