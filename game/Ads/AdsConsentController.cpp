/*
 * Gathers the user's ad consent through the kit's consent client and reports the outcome as an
 * optional error text. A request first updates the consent information, then asks the client for
 * its form when ads may not be requested yet. The callers' completions are wrapped so that an
 * error also reaches the popup hook. The replies that can change the privacy requirement refresh
 * PrivacyButtonStatus before the completion runs, so a completion reads the current value.
 */
#include "game/Ads/AdsConsentController.h"

#include "engine/core/Log.h"
#include "game/Ads/AdsSdkController.h"
#include "kit/Kit.h"

namespace {
// The caller's completion, after the (empty) error popup.
ConsentCallback WithErrorPopup(engine::Ref<AdsConsentController> self, ConsentCallback onComplete) {
    // The completion runs before the popup hook and may be empty. The reply can arrive after the
    // component is gone, so self is tested; the completion still runs in that case.
    return [self, onComplete = std::move(onComplete)](std::optional<std::string> error) {
        if (onComplete) onComplete(error);
        if (self && error) self->UpdateErrorPopup(*error);
    };
}
std::optional<std::string> Message(const std::optional<kit::FormError>& e) {
    if (!e) return std::nullopt;
    return e->message;
}
}  // namespace

void AdsConsentController::Awake() { Instance = this; }

void AdsConsentController::Start() {
    // Listeners get a definite "off" at start, until the consent client has answered.
    PrivacyButtonStatus = false;
    OnChangePrivacyButtonStatus.Invoke();
}

bool AdsConsentController::CanRequestAds() const { return kit::Kit::Get().consent.CanRequestAds(); }

void AdsConsentController::GatherConsent(ConsentCallback onComplete) {
    engine::Log::Info("Gathering consent.");
    kit::ConsentRequest request;
    request.underAgeOfConsent = false;
    request.debugGeographyEea = false;
    request.testDeviceIds = AdsSdkController::TestDeviceIds;
    engine::Ref<AdsConsentController> self = this;
    ConsentCallback done = WithErrorPopup(self, std::move(onComplete));
    kit::Kit::Get().consent.Update(request, [self, done](std::optional<kit::FormError> error) {
        if (self) self->UpdatePrivacyButton();
        // A failed update ends here with its message: the form is not tried, and the completion
        // gets this single call.
        if (error) {
            done(error->message);
            return;
        }
        kit::Consent& consent = kit::Kit::Get().consent;
        // Consent that already allows ad requests finishes as a success without loading a form.
        if (consent.CanRequestAds()) {
            done(std::nullopt);
            return;
        }
        consent.LoadAndShowFormIfRequired([self, done](std::optional<kit::FormError> formError) {
            if (self) self->UpdatePrivacyButton();
            done(Message(formError));
        });
    });
}

void AdsConsentController::ShowPrivacyOptionsForm(ConsentCallback onComplete) {
    engine::Log::Info("Showing privacy options form.");
    engine::Ref<AdsConsentController> self = this;
    ConsentCallback done = WithErrorPopup(self, std::move(onComplete));
    kit::Kit::Get().consent.ShowPrivacyOptionsForm([self, done](std::optional<kit::FormError> error) {
        if (self) self->UpdatePrivacyButton();
        done(Message(error));
    });
}

void AdsConsentController::ResetConsentInformation() {
    kit::Kit::Get().consent.Reset();
    UpdatePrivacyButton();
}

// Derives the button state from the client's present requirement; a value other than Required
// turns it off. The event is raised even when the state did not change.
void AdsConsentController::UpdatePrivacyButton() {
    PrivacyButtonStatus =
        kit::Kit::Get().consent.privacyOptionsRequirement() == kit::PrivacyOptionsRequirement::Required;
    OnChangePrivacyButtonStatus.Invoke();
}

void AdsConsentController::Reflect(engine::TypeInfo<AdsConsentController>& t) {
    t.Base<engine::Component>();
    t.Method("ResetConsentInformation", &AdsConsentController::ResetConsentInformation);
}

ENGINE_REGISTER_TYPE(AdsConsentController, "AdsConsentController")
