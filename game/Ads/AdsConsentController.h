#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// An error message, or none on success.
using ConsentCallback = std::function<void(std::optional<std::string>)>;

// The user's consent to ads, through the consent client of the kit.
class AdsConsentController : public engine::Component {
public:
    static inline engine::Ref<AdsConsentController> Instance;
    static inline engine::Event<> OnChangePrivacyButtonStatus;

    // The consent client asks for privacy options to be offered.
    bool PrivacyButtonStatus = false;

    void Awake() override;
    void Start() override;

    bool CanRequestAds() const;
    // Updates the consent information and shows the form where it is required.
    void GatherConsent(ConsentCallback onComplete);
    void ShowPrivacyOptionsForm(ConsentCallback onComplete);
    void ResetConsentInformation();
    void UpdatePrivacyButton();
    void UpdateErrorPopup(const std::string&) {}

    static void Reflect(engine::TypeInfo<AdsConsentController>& t);
};
