/*
 * Wires the two HUD buttons to handlers that play a click and show a panel. The handlers only open
 * panels; nothing here hides them again.
 */
#include "game/UI/HUDManager.h"

#include "game/GameCore/SoundManager.h"

namespace {
void Click() {
    // A missing sound service costs the click, not the panel.
    if (SoundManager::instance) SoundManager::instance->PlayClickSFX();
}
}  // namespace

// A button left unset in the scene is skipped, and the other one still works. The listeners are
// added in Awake, once per component.
void HUDManager::Awake() {
    if (settingButton) settingButton->onClick.AddListener(this, &HUDManager::OpenSettings);
    if (levelSelectionButton) levelSelectionButton->onClick.AddListener(this, &HUDManager::OpenLevelSelection);
}

void HUDManager::OpenSettings() {
    Click();
    if (settingPanel) settingPanel->SetActive(true);
}

void HUDManager::OpenLevelSelection() {
    Click();
    if (levelSelectionPanel) levelSelectionPanel->SetActive(true);
}

void HUDManager::Reflect(engine::TypeInfo<HUDManager>& t) {
    t.Base<engine::Component>();
    t.Field("settingButton", &HUDManager::settingButton);
    t.Field("settingPanel", &HUDManager::settingPanel);
    t.Field("levelSelectionButton", &HUDManager::levelSelectionButton);
    t.Field("levelSelectionPanel", &HUDManager::levelSelectionPanel);
}

ENGINE_REGISTER_TYPE(HUDManager, "HUDManager")
