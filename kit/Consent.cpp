/*
 * Simulates the consent flow: an update finds out whether the region needs consent, a form waits
 * for an answer, and the answer settles the status. Completion callbacks are posted through the
 * Kit, so they do not run inside the call that caused them. pendingForm_ holds the callback of the
 * open form and also marks that one is showing.
 */
#include "kit/Consent.h"

#include <utility>

#include "engine/device/Network.h"
#include "kit/Kit.h"

namespace kit {

const char* ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "?";
}

void Consent::Update(const ConsentRequest& request, ConsentDone done) {
    ++updateCount;
    lastRequest = request;
    std::optional<FormError> error;
    // A scripted error takes precedence over a missing network. Both are judged now, while the
    // results are written only in the posted call.
    if (updateError) error = FormError{*updateError};
    else if (engine::Network::reachability() == engine::NetworkReachability::NotReachable)
        error = FormError{"Error making request: no network."};
    // Captures this, so the object must still exist when the call runs. On an error the status and
    // the requirement keep their earlier values.
    Kit::Get().Post([this, error, done = std::move(done), eea = request.debugGeographyEea] {
        if (!error) {
            const bool region = consentRegion || eea;
            // An answer already given outlives later updates: in a consent region the status stays
            // Obtained, yet the privacy options still become Required.
            if (!answered_) status_ = region ? ConsentStatus::Required : ConsentStatus::NotRequired;
            requirement_ = region ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
        }
        if (done) done(error);
    });
}

bool Consent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void Consent::LoadAndShowFormIfRequired(ConsentDone done) {
    // Unknown completes without a form or an error too, so an update has to finish before this
    // call can show anything.
    if (status_ != ConsentStatus::Required) {
        Kit::Get().Post([done = std::move(done)] { if (done) done(std::nullopt); });
        return;
    }
    pendingForm_ = std::move(done);
}

void Consent::ShowPrivacyOptionsForm(ConsentDone done) {
    if (requirement_ != PrivacyOptionsRequirement::Required) {
        Kit::Get().Post([done = std::move(done)] {
            if (done) done(FormError{"Privacy options form is not required."});
        });
        return;
    }
    pendingForm_ = std::move(done);
}

void Consent::Answer(bool consents) {
    if (!pendingForm_) return;
    answered_ = true;
    // Either answer settles consent; ads are then requested (personalised or not).
    status_ = ConsentStatus::Obtained;
    personalised = consents;
    // The exchange empties pendingForm_ at once, so the form counts as closed before its callback
    // runs, and that callback may open another.
    Kit::Get().Post([done = std::exchange(pendingForm_, nullptr)] { done(std::nullopt); });
}

// An open form is dropped without its callback being called. With answered_ cleared, the next
// successful update sets the status afresh; personalised and updateCount are kept.
void Consent::Reset() {
    status_ = ConsentStatus::Unknown;
    requirement_ = PrivacyOptionsRequirement::Unknown;
    answered_ = false;
    pendingForm_ = nullptr;
}

}  // namespace kit
