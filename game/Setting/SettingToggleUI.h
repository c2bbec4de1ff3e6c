#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// One on/off switch of the settings popup: an icon button showing an on or
// an off picture, with a small punch when clicked.
class SettingToggleUI : public engine::Component {
public:
    engine::Ref<engine::Button> iconButton;
    engine::Ref<engine::RectTransform> onState;    // shown while on
    engine::Ref<engine::RectTransform> offState;   // shown while off
    float animDuration = 0.15f;   // seconds of the punch up
    float scalePunch = 1.15f;     // the icon's scale at the top of the punch
    bool isOn = true;

    // Raised with the new state after each click.
    engine::Event<bool> OnToggleChanged;

    // The state and its picture, with or without the punch.
    void SetState(bool state, bool animate);

    void Awake() override;

    static void Reflect(engine::TypeInfo<SettingToggleUI>& t);

private:
    void OnClick();
};
