#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Ads/AdsConsentController.h"

// Start-up of the mobile ads SDK: game time stops on the first frame and
// runs again once the SDK is started (after consent, whatever its outcome),
// or after 30 s of real time at the latest.
class AdsSdkController : public engine::Component {
public:
    static inline engine::Ref<AdsSdkController> Instance;
    // Devices that get test ads: the emulator and the developer's phone.
    static inline std::vector<std::string> TestDeviceIds = {"SIMULATOR", "sim-developer-device"};
    static constexpr float kResumeAfterSeconds = 30.0f;

    engine::Ref<AdsConsentController> _consentController;

    void Awake() override;
    void Start() override;

    // Lets game time run (once) and starts the SDK unless it is started or starting.
    void StartAdsSdk();
    void OpenPrivacyOptions();
    void TestConsentForm();
    void OpenAdInspector();

    bool isDidResumeGame() const { return _isDidResumeGame; }
    // None: not started (or the last start failed); false: starting; true: started.
    static const std::optional<bool>& isInitialized() { return _isInitialized; }
    // A new process for the tests that restart the game.
    static void ResetForTests() { _isInitialized.reset(); }

    static void Reflect(engine::TypeInfo<AdsSdkController>& t);

private:
    bool _isDidResumeGame = false;
    static inline std::optional<bool> _isInitialized;
};
