/*
 * Connects the button on this object to the privacy-options form; the controller is looked up at
 * each click, so a click without one does nothing.
 */
#include "game/Ads/ButtonPrivacyOption.h"

#include "game/Ads/AdsSdkController.h"

void ButtonPrivacyOption::Awake() {
    _btn = GetComponent<engine::Button>();
    if (!_btn) return;
    _btn->onClick.AddListener([] {
        if (AdsSdkController* sdk = AdsSdkController::Instance.get()) sdk->OpenPrivacyOptions();
    });
}

void ButtonPrivacyOption::Reflect(engine::TypeInfo<ButtonPrivacyOption>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(ButtonPrivacyOption, "ButtonPrivacyOption")
