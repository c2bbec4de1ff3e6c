/*
 * Flips a switch when its icon is clicked and swaps the two pictures to match. A click runs
 * through OnClick into SetState and then out as OnToggleChanged. SetState alone raises no event,
 * so an owner can load a saved value without setting off its own handlers.
 */
#include "game/Setting/SettingToggleUI.h"

#include "engine/tween/Tweens.h"

void SettingToggleUI::Awake() {
    if (iconButton) iconButton->onClick.AddListener(this, &SettingToggleUI::OnClick);
}

void SettingToggleUI::OnClick() {
    SetState(!isOn, true);
    if (OnToggleChanged.HasListeners()) OnToggleChanged.Invoke(isOn);
}

void SettingToggleUI::SetState(bool state, bool animate) {
    isOn = state;
    if (animate && iconButton) {
        engine::Transform& icon = iconButton->transform();
        // A click during the punch starts it again from where the icon is.
        engine::tween::Kill(icon);
        // With the default 0.15 s up, the way back to scale 1 takes 0.12 s.
        const float back = animDuration * 0.8f;
        // The component may be gone when the punch ends, so the callback tests a Ref instead of
        // using this.
        engine::Ref<SettingToggleUI> self = *this;
        engine::tween::Scale(icon, scalePunch, animDuration)
            .SetEase(engine::tween::Ease::OutBack)
            .OnComplete([self, back] {
                if (self && self->iconButton) engine::tween::Scale(self->iconButton->transform(), 1.0f, back);
            });
    }
    if (onState) onState->gameObject().SetActive(isOn);
    if (offState) offState->gameObject().SetActive(!isOn);
}

void SettingToggleUI::Reflect(engine::TypeInfo<SettingToggleUI>& t) {
    t.Base<engine::Component>();
    t.Field("iconButton", &SettingToggleUI::iconButton);
    t.Field("onState", &SettingToggleUI::onState);
    t.Field("offState", &SettingToggleUI::offState);
    t.Field("animDuration", &SettingToggleUI::animDuration);
    t.Field("scalePunch", &SettingToggleUI::scalePunch);
    t.Field("isOn", &SettingToggleUI::isOn);
}

ENGINE_REGISTER_TYPE(SettingToggleUI, "SettingToggleUI")
