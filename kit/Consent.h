#pragma once
// The user-consent client: a consent update from request parameters, the
// consent form where the user's region needs one, the privacy-options form.
//
// Simulation: `region` says what the user's region asks for; a shown form
// stays up until a test calls Answer() (or the update fails with
// `updateError`, e.g. without a network).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
const char* ToString(ConsentStatus s);

struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

struct FormError {
    std::string message;
};
using ConsentDone = std::function<void(std::optional<FormError>)>;

class Consent {
public:
    // ---- client
    void Update(const ConsentRequest& request, ConsentDone done);
    // Consent given, or none needed, as far as the last update knows.
    bool CanRequestAds() const;
    // Shows the form when the status is Required; otherwise completes at once (next frame).
    void LoadAndShowFormIfRequired(ConsentDone done);
    void ShowPrivacyOptionsForm(ConsentDone done);
    PrivacyOptionsRequirement privacyOptionsRequirement() const { return requirement_; }
    ConsentStatus status() const { return status_; }
    void Reset();

    // ---- simulation
    bool consentRegion = false;                 // the region asks for consent (and privacy options)
    std::optional<std::string> updateError;     // the next updates fail with this message
    bool formShowing() const { return static_cast<bool>(pendingForm_); }
    // What an earlier run settled (the consent client keeps it on the device).
    void Preset(ConsentStatus status) {
        status_ = status;
        answered_ = status == ConsentStatus::Obtained;
    }
    // The user answers the shown form.
    void Answer(bool consents);
    int updateCount = 0;
    bool personalised = false;   // the user's last answer
    ConsentRequest lastRequest;

private:
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirement requirement_ = PrivacyOptionsRequirement::Unknown;
    bool answered_ = false;
    ConsentDone pendingForm_;
};

}  // namespace kit
