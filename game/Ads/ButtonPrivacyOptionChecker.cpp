/*
 * Keeps the privacy button's visibility in step with PrivacyButtonStatus of the consent
 * controller. The status is read once in Awake and again on each change event that arrives while
 * this component is enabled. Both paths end in UpdateStatusButton, which also runs the matching on
 * or off callbacks.
 */
#include "game/Ads/ButtonPrivacyOptionChecker.h"

#include "engine/core/Log.h"
#include "game/Ads/AdsConsentController.h"

void ButtonPrivacyOptionChecker::Awake() { UpdateStatusButton(); }

void ButtonPrivacyOptionChecker::OnEnable() {
    AdsConsentController::OnChangePrivacyButtonStatus.Add(this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

void ButtonPrivacyOptionChecker::OnDisable() {
    AdsConsentController::OnChangePrivacyButtonStatus.Remove(this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

void ButtonPrivacyOptionChecker::UpdateStatusButton() {
    AdsConsentController* consent = AdsConsentController::Instance.get();
    // A missing consent controller counts as off, so the button stays hidden until a status says
    // otherwise.
    const bool on = consent && consent->PrivacyButtonStatus;
    if (!_buttonPrivacyOption) {
        engine::Log::Error(name() + ": ButtonPrivacyOptionChecker has no _buttonPrivacyOption");
        return;
    }
    // The button is switched first, so the callbacks run after the change.
    _buttonPrivacyOption->gameObject().SetActive(on);
    if (on) _onButtonStatusOn.Invoke();
    else _onButtonStatusOff.Invoke();
}

void ButtonPrivacyOptionChecker::Reflect(engine::TypeInfo<ButtonPrivacyOptionChecker>& t) {
    t.Base<engine::Component>();
    t.Field("_buttonPrivacyOption", &ButtonPrivacyOptionChecker::_buttonPrivacyOption);
    t.Field("_onButtonStatusOn", &ButtonPrivacyOptionChecker::_onButtonStatusOn);
    t.Field("_onButtonStatusOff", &ButtonPrivacyOptionChecker::_onButtonStatusOff);
    t.Method("UpdateStatusButton", &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

ENGINE_REGISTER_TYPE(ButtonPrivacyOptionChecker, "ButtonPrivacyOptionChecker")
