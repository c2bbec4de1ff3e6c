#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Setting/SettingToggleUI.h"

// The settings popup: animates in each time it is activated, connects its
// three switches to the settings service, and animates out and deactivates
// itself when its close button is pressed.
class SettingsPanelController : public engine::Component {
public:
    engine::Ref<SettingToggleUI> volumeToggle;
    engine::Ref<SettingToggleUI> musicToggle;
    engine::Ref<SettingToggleUI> vibrationToggle;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RectTransform> panel;      // the frame, scaled by the animations
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the popup's alpha
    float fadeTime = 0.25f;          // seconds of the open and close animations
    float panelScaleStart = 0.8f;    // the frame's scale while closed

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<SettingsPanelController>& t);

private:
    void Close();
    void OnSoundToggled(bool on);
    void OnMusicToggled(bool on);
    void OnVibrationToggled(bool on);

    engine::tween::Handle closing_;
};
