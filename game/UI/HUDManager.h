#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// The room's HUD: opens the settings panel and the level list.
class HUDManager : public engine::Component {
public:
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::Button> levelSelectionButton;
    engine::Ref<engine::GameObject> levelSelectionPanel;

    void Awake() override;

    static void Reflect(engine::TypeInfo<HUDManager>& t);

private:
    void OpenSettings();
    void OpenLevelSelection();
};
