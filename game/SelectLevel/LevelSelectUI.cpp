/*
 * Closes the level list panel from its back button, with a click sound if a SoundManager exists.
 */
#include "game/SelectLevel/LevelSelectUI.h"

#include "game/GameCore/SoundManager.h"

void LevelSelectUI::Start() {
    if (backBtn) backBtn->onClick.AddListener(this, &LevelSelectUI::OnBack);
}

void LevelSelectUI::OnBack() {
    // Switched off, not destroyed, so the same panel can be shown again.
    gameObject().SetActive(false);
    if (SoundManager::instance) SoundManager::instance->PlayClickSFX();
}

void LevelSelectUI::Reflect(engine::TypeInfo<LevelSelectUI>& t) {
    t.Base<engine::Component>();
    t.Field("buttons", &LevelSelectUI::buttons);
    t.Field("backBtn", &LevelSelectUI::backBtn);
}

ENGINE_REGISTER_TYPE(LevelSelectUI, "LevelSelectUI")
