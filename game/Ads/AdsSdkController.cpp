/*
 * Holds game time at zero while consent is gathered, then initializes the mobile ads SDK.
 * StartAdsSdk is the meeting point: it can be reached directly from Start and again from the
 * consent reply, so it has to tolerate repeated calls. Two pieces of state do that: a flag in the
 * component for resuming the game, and a static three-state value for the SDK itself. A delayed
 * call resumes the game if consent takes too long.
 */
#include "game/Ads/AdsSdkController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "kit/Kit.h"

void AdsSdkController::Awake() { Instance = this; }

void AdsSdkController::Start() {
    engine::Time::SetTimeScale(0.0f);
    engine::Ref<AdsSdkController> self = this;
    engine::tween::DelayedCall(kResumeAfterSeconds, [self] {
        // Covers a consent reply that is late or does not come. The flag check keeps this from
        // overriding a time scale set after the game has already resumed; the SDK is not started
        // from here.
        if (self && !self->_isDidResumeGame) engine::Time::SetTimeScale(1.0f);
    });
    kit::ads::MobileAds& ads = kit::Kit::Get().ads;
    ads.SetPauseOnBackground(true);
    ads.SetEventsOnMainThread(true);
    ads.SetTestDeviceIds(TestDeviceIds);
    if (!_consentController) {
        engine::Log::Error("[AdsSdk] " + name() + " has no AdsConsentController: ads start without consent");
        StartAdsSdk();
        return;
    }
    // Consent kept from earlier can allow ads at once. The information is still refreshed, and the
    // second StartAdsSdk then returns early, unless the first start has failed by that time, in
    // which case it tries again.
    if (_consentController->CanRequestAds()) StartAdsSdk();
    engine::Log::Info("[AdsSdk] Gathering consent before the ads start.");
    _consentController->GatherConsent([self](std::optional<std::string> error) {
        if (error) engine::Log::Error("Failed to gather consent with error: " + *error);
        else engine::Log::Info(std::string("[AdsSdk] Consent updated: ") + kit::ToString(kit::Kit::Get().consent.status()));
        if (self) self->StartAdsSdk();
    });
}

void AdsSdkController::StartAdsSdk() {
    // This comes before the SDK check because _isInitialized is static: a new component that finds
    // the SDK already started must still let its game time run.
    if (!_isDidResumeGame) {
        _isDidResumeGame = true;
        engine::Time::SetTimeScale(1.0f);
    }
    // Tests for a value, not for true: a start still in progress (false) blocks a second one as
    // well.
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    engine::Log::Info("[AdsSdk] Initializing the mobile ads SDK.");
    // The lambda captures nothing and writes only static state, so it does not depend on this
    // component still existing when the reply comes.
    kit::Kit::Get().ads.Initialize([](const kit::ads::InitStatus* status) {
        if (!status) {
            engine::Log::Error("[AdsSdk] The mobile ads SDK failed to initialize.");
            // Back to "not started", so that a later StartAdsSdk call can try again.
            _isInitialized.reset();
            return;
        }
        for (auto& [adapter, state] : *status) engine::Log::Info(engine::Format("Adapter {0} is {1}", adapter, state));
        engine::Log::Info("[AdsSdk] The mobile ads SDK is initialized.");
        _isInitialized = true;
    });
}

void AdsSdkController::OpenPrivacyOptions() {
    if (!_consentController) return;
    _consentController->ShowPrivacyOptionsForm([](std::optional<std::string> error) {
        if (error) engine::Log::Error("Failed to show consent privacy form with error: " + *error);
        else engine::Log::Info("Privacy form opened successfully.");
    });
}

void AdsSdkController::TestConsentForm() {
    kit::Consent& consent = kit::Kit::Get().consent;
    // Clears the earlier consent first, then updates with the debugGeographyEea flag that
    // GatherConsent leaves off.
    consent.Reset();
    kit::ConsentRequest request;
    request.debugGeographyEea = true;
    request.testDeviceIds = {engine::Application::identifier() + "-device"};
    consent.Update(request, [](std::optional<kit::FormError> error) {
        engine::Log::Error("Consent form error: " + (error ? error->message : std::string()));
    });
}

void AdsSdkController::OpenAdInspector() {
    engine::Log::Info("Opening ad Inspector.");
    kit::Kit::Get().ads.OpenInspector([](std::optional<kit::ads::AdError> error) {
        if (error) engine::Log::Error("Ad Inspector failed to open with error: " + error->ToString());
        else engine::Log::Info("Ad Inspector opened successfully.");
    });
}

void AdsSdkController::Reflect(engine::TypeInfo<AdsSdkController>& t) {
    t.Base<engine::Component>();
    t.Field("_consentController", &AdsSdkController::_consentController);
    t.Method("OpenPrivacyOptions", &AdsSdkController::OpenPrivacyOptions);
    t.Method("TestConsentForm", &AdsSdkController::TestConsentForm);
    t.Method("OpenAdInspector", &AdsSdkController::OpenAdInspector);
}

ENGINE_REGISTER_TYPE(AdsSdkController, "AdsSdkController")
