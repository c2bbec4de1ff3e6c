// Start-up of the ads SDK behind the user's consent, and the privacy button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Ads/AdsConsentController.h"
#include "game/Ads/AdsSdkController.h"
#include "game/Ads/ButtonPrivacyOption.h"
#include "game/Ads/ButtonPrivacyOptionChecker.h"
#include "tests/game/Ads/Services.h"

namespace {

// Follows the ads SDK from boot through the consent flow to its initialisation, and checks when
// game time is held and when it is let go. A test sets up the simulated consent and network before
// Boot, steps frames, and answers the consent form in place of the user. The controller keeps
// static state, so it is reset before each boot; loops that build a fresh harness repeat the reset
// themselves.
struct AdsStartup : ::testing::Test {
    engine::testing::Harness h;
    Services s{h};
    kit::Consent& consent = s.kit().consent;
    kit::ads::MobileAds& net = s.kit().ads;
    void SetUp() override { AdsSdkController::ResetForTests(); }
    float scale() const { return engine::Time::timeScale(); }
};

TEST_F(AdsStartup, AReturningUsersConsentStartsTheSdkOnTheFirstFrame) {
    consent.Preset(kit::ConsentStatus::Obtained);
    s.Boot();
    h.StepFrame();
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(net.initializeCount, 1);
    EXPECT_TRUE(AdsSdkController::Instance->isDidResumeGame());
    EXPECT_EQ(net.testDeviceIds, AdsSdkController::TestDeviceIds);
    EXPECT_TRUE(net.pauseOnBackground);
    h.StepFrames(3);
    EXPECT_EQ(consent.updateCount, 1);   // the update still runs; it only logs
    // The finished consent update must not start the SDK a second time.
    EXPECT_EQ(net.initializeCount, 1);
    EXPECT_TRUE(s.LogInOrder({"[AdsSdk] Initializing the mobile ads SDK.", "Gathering consent.",
                              "Adapter SimulatedAdapter is Ready", "[AdsSdk] Consent updated: Obtained"}))
        << h.log().Dump();
    EXPECT_EQ(AdsSdkController::isInitialized(), std::optional<bool>(true));
    EXPECT_FALSE(consent.lastRequest.underAgeOfConsent);
}

TEST_F(AdsStartup, GameTimeWaitsForTheConsentFormAtMostThirtySeconds) {
    enum class Then { UserAnswers, AdLayerStarts, Nobody };
    for (Then then : {Then::UserAnswers, Then::AdLayerStarts, Then::Nobody}) {
        SCOPED_TRACE(static_cast<int>(then));
        engine::testing::Harness fresh;
        Services svc(fresh);
        AdsSdkController::ResetForTests();
        svc.kit().consent.consentRegion = true;
        // Without a ready analytics client there is no fetch, so the ad layer does not start.
        if (then != Then::AdLayerStarts) svc.kit().analytics.status = kit::DependencyStatus::Missing;
        svc.Boot();
        fresh.StepFrames(4);
        EXPECT_TRUE(svc.kit().consent.formShowing());
        // The ad layer's start releases game time while the form is still on screen; in the other
        // two cases time stays stopped.
        const float expected = then == Then::AdLayerStarts ? 1.0f : 0.0f;
        EXPECT_EQ(engine::Time::timeScale(), expected);
        if (then == Then::UserAnswers) {
            fresh.AdvanceSeconds(3.0f);
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            svc.kit().consent.Answer(true);
            fresh.StepFrames(2);
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            EXPECT_EQ(svc.kit().ads.initializeCount, 1);
        }
        if (then == Then::Nobody) {
            // The two steps stand on either side of the 30 s limit, which has to be measured in
            // real time because game time is stopped. Reaching the limit resumes the game but does
            // not count as consent.
            fresh.AdvanceSeconds(29.8f);
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            fresh.AdvanceSeconds(0.3f);
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            EXPECT_FALSE(AdsSdkController::Instance->isDidResumeGame());
            EXPECT_EQ(svc.kit().ads.initializeCount, 0);   // the SDK waits for consent
        }
    }
}

TEST_F(AdsStartup, FailuresAreLoggedAndNeverHoldTheGame) {
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    // Consent has no network and the SDK refuses to initialise, so both steps fail in one start;
    // neither may leave the time scale at 0.
    net.initFails = true;
    s.Boot();
    h.StepFrames(3);
    EXPECT_TRUE(h.log().Contains("Failed to gather consent with error: Error making request: no network."));
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_TRUE(h.log().Contains("[AdsSdk] The mobile ads SDK failed to initialize."));
    // After a failure the state holds no value at all, which differs from holding false.
    EXPECT_FALSE(AdsSdkController::isInitialized().has_value());
    // A later start tries again.
    net.initFails = false;
    AdsSdkController::Instance->StartAdsSdk();
    // The repeated call comes before a frame has run and must not start another attempt: the
    // failed one plus one new one makes 2.
    AdsSdkController::Instance->StartAdsSdk();
    h.StepFrame();
    EXPECT_EQ(net.initializeCount, 2);
    EXPECT_EQ(AdsSdkController::isInitialized(), std::optional<bool>(true));
}

TEST_F(AdsStartup, ThePrivacyButtonShowsOnlyWhereOptionsAreRequired) {
    for (bool region : {false, true}) {
        SCOPED_TRACE(region ? "required" : "not required");
        engine::testing::Harness fresh;
        Services svc(fresh);
        AdsSdkController::ResetForTests();
        svc.kit().consent.consentRegion = region;
        svc.Boot();
        engine::Scene& menu = fresh.NewScene("Menu");
        engine::GameObject& holder = menu.CreateObject("Privacy");
        engine::GameObject& btnObj = menu.CreateObject("PrivacyButton", &holder.transform());
        btnObj.AddComponent<engine::Button>();
        ButtonPrivacyOption& button = btnObj.AddComponent<ButtonPrivacyOption>();
        // The holder stays inactive while the checker gets its button and listeners, so whatever
        // runs on activation finds them in place.
        holder.SetActive(false);
        ButtonPrivacyOptionChecker& checker = holder.AddComponent<ButtonPrivacyOptionChecker>();
        checker._buttonPrivacyOption = button;
        int on = 0, off = 0;
        checker._onButtonStatusOn.AddListener([&] { ++on; });
        checker._onButtonStatusOff.AddListener([&] { ++off; });
        holder.SetActive(true);
        // Hidden until the first consent update has told.
        EXPECT_FALSE(btnObj.activeSelf());
        fresh.StepFrames(4);
        svc.kit().consent.Answer(true);
        fresh.StepFrames(2);
        EXPECT_EQ(btnObj.activeSelf(), region);
        EXPECT_EQ(on > 0, region);
        // The off event fires in both regions, because the button starts hidden; the on event
        // fires only where options are required.
        EXPECT_GT(off, 0);
        if (!region) continue;
        button._btn->onClick.Invoke();
        EXPECT_TRUE(fresh.log().Contains("Showing privacy options form."));
        EXPECT_TRUE(svc.kit().consent.formShowing());
        svc.kit().consent.Answer(false);
        fresh.StepFrame();
        // The success line is looked for only after the form has been answered and a frame has
        // run.
        EXPECT_TRUE(fresh.log().Contains("Privacy form opened successfully."));
    }
}

}  // namespace
