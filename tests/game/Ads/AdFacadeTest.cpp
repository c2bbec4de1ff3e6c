// The ad facade's gates and pacing, with the kit's services behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/store/SaveStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/InterRemoteConfig.h"
#include "game/Ads/NativeAdsUI.h"
#include "tests/game/Ads/Services.h"

namespace {

using kit::ads::Fill;

// Drives the ad facade from boot through the remote fetch and checks which requests it lets
// through. The inters_passed_capping_time event tells that an interstitial request got past the
// switches and the pacing, while the callback count tells whether the game went on inside the
// call. Server values have to be set between Boot and the fetch that reads them, which is the
// order Start keeps.
struct AdFacade : ::testing::Test {
    engine::testing::Harness h;
    Services s{h};

    // A failed ASSERT in here leaves only Start, not the calling test, so the rest of the test
    // body still runs after it.
    void Start(std::map<std::string, std::string> server = {}) {
        s.Boot();
        s.kit().remoteConfig.serverValues = std::move(server);
        ASSERT_TRUE(s.StepUntilFetched()) << h.log().Dump();
    }
    AdsManager& ads() { return *AdsManager::Instance; }
    std::vector<kit::LoggedEvent> Passed() const { return kit::Kit::Get().analytics.EventsNamed("inters_passed_capping_time"); }
    int entered = 0;   // outlives the requests: a shown ad runs its callback at close
    // Requests Inter_NextLevel as an item button does; returns how often the callback ran inside the call.
    int EnterItem() {
        // Counting from a fresh baseline leaves out callbacks of earlier requests, such as one
        // that ran when its ad closed between two calls.
        const int before = entered;
        ads().ShowInterstitial(InterPlacementID::Inter_NextLevel, [this] { ++entered; }, "Enter Level", false);
        return entered - before;
    }
};

TEST_F(AdFacade, SwitchesDecideBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> server;
        bool offLine;
        size_t events;
    };
    const Case cases[] = {
        {"placement off", {{"is_inter_next_level_on", "false"}}, true, 0},
        {"interstitials off", {{"inter_ad_on_off", "false"}}, false, 0},
        {"both on", {}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots its own harness and services, so it starts with its own server values;
        // the fixture's services are not booted in this test.
        engine::testing::Harness fresh;
        Services svc(fresh);
        svc.Boot();
        svc.kit().remoteConfig.serverValues = c.server;
        ASSERT_TRUE(svc.StepUntilFetched());
        int done = 0;
        AdsManager::Instance->ShowInterstitial(InterPlacementID::Inter_NextLevel, [&] { ++done; }, "Enter Level", false);
        // An ad that is switched off must still let the caller go on, so the count is 1 in every
        // case; the log line and the event count tell the cases apart.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(fresh.log().Contains("[ADS] Inter Inter_NextLevel đang OFF → skip show"), c.offLine);
        const auto events = svc.kit().analytics.EventsNamed("inters_passed_capping_time");
        ASSERT_EQ(events.size(), c.events);
        if (c.events) {
            EXPECT_EQ(events[0].params, (std::vector<kit::EventParam>{{"placement", std::string("Enter Level")},
                                                                      {"error", std::string("")}}));
        }
    }
}

TEST(InterRemoteConfigTest, EachPlacementHasItsOwnSwitch) {
    engine::testing::Harness h;
    Services s(h);
    s.Boot();
    // Two switches are sent as off and two are left out, which covers both the server's value and
    // the default of on.
    s.kit().remoteConfig.serverValues = {{"is_inter_item_on", "false"}, {"is_inter_home_on", "false"}};
    ASSERT_TRUE(s.StepUntilFetched());
    EXPECT_TRUE(InterRemoteConfig::IsOn(InterPlacementID::Inter_Open));
    EXPECT_FALSE(InterRemoteConfig::IsOn(InterPlacementID::Inter_Item));
    EXPECT_TRUE(InterRemoteConfig::IsOn(InterPlacementID::Inter_NextLevel));
    EXPECT_FALSE(InterRemoteConfig::IsOn(InterPlacementID::Inter_Home));
    // 7 matches none of the placements above and must read as off, not fall back to the default of
    // on.
    EXPECT_FALSE(InterRemoteConfig::IsOn(static_cast<InterPlacementID>(7)));
}

TEST_F(AdFacade, PacingCountsRealTimeFromTheCloseOfTheLastAd) {
    Start({{"inter_ad_capping_time", "30"}});
    engine::Time::SetTimeScale(0.0f);   // game time stopped does not stop pacing
    kit::Kit::Get().ads.Answer(Fill::Fill, "sim/inter-next-level");
    h.StepFrame();
    EXPECT_EQ(EnterItem(), 0);
    ASSERT_EQ(Passed().size(), 1u);
    // With 20 s open and 10 s after the close, the full 30 s have passed since the request but
    // only 10 s since the close. The next request being held back shows which moment counts.
    h.AdvanceSeconds(20.0f);   // the ad stays up; pacing counts from its close
    kit::Kit::Get().ads.shown()->Close();
    h.StepFrame();
    h.AdvanceSeconds(10.0f);
    // A request held back by the pacing still runs its callback at once but sends no event, so the
    // event count stays 1.
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_EQ(Passed().size(), 1u);
    h.AdvanceSeconds(21.0f);
    // Past the interval: the event goes out; the reloaded ad is not back yet, so the item opens at once.
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_EQ(Passed().size(), 2u);
}

TEST_F(AdFacade, ARequestThatFindsNoAdStillRestartsThePacing) {
    Start();
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_TRUE(h.log().Contains("[Admob] INTER [Inter_NextLevel] chưa load → SKIP"));
    EXPECT_EQ(Passed().size(), 1u);
    // The pacing starts from the present moment although no ad was on screen, so the request one
    // second later is held back.
    EXPECT_FLOAT_EQ(ads().timeCloseAds(), engine::Time::unscaledTime());
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_EQ(Passed().size(), 1u);
    // ignoreCapping skips the pacing only.
    int done = 0;
    ads().ShowInterstitial(InterPlacementID::Inter_Home, [&] { ++done; }, "Back_Home", true);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(Passed().size(), 2u);
    EXPECT_EQ(std::get<std::string>(Passed()[1].params[0].value), "Back_Home");
    EXPECT_EQ(ads().intersPlacement(), "Back_Home");
}

TEST_F(AdFacade, FinishedToolsFollowTheRemoteCountFromTheMomentItIsRead) {
    // An interval of 0 keeps the pacing out of the way, so the requests follow the tool count
    // alone.
    Start({{"Complete_Tool_Show_Inter", "3"}, {"inter_ad_capping_time", "0"}});
    EXPECT_TRUE(h.log().Contains("Complete Tool Request 3"));
    auto itemRequests = [&] {
        int n = 0;
        for (auto& e : Passed()) n += std::get<std::string>(e.params[0].value) == "Complete_Tool";
        return n;
    };
    std::vector<int> at;
    for (int tool = 1; tool <= 7; ++tool) {
        const int before = itemRequests();
        ads().OnCompleteTool();
        if (itemRequests() > before) at.push_back(tool);
    }
    EXPECT_EQ(at, (std::vector<int>{3, 6}));
    EXPECT_EQ(h.log().Count("Complete"), 7 + 1);   // the seven, and the fetch's line

    // Next launch, before its fetch: the second tool asks, then the cached 3 counts.
    h.Restart();
    s.Boot();
    at.clear();
    for (int tool = 1; tool <= 5; ++tool) {
        const int before = itemRequests();
        ads().OnCompleteTool();
        if (itemRequests() > before) at.push_back(tool);
    }
    EXPECT_EQ(at, (std::vector<int>{2, 5}));
}

TEST_F(AdFacade, TheFetchIsHeardOnceAndEachLaunchIsCounted) {
    s.Boot();
    s.kit().analytics.checkLatencyFrames = 150;   // two ready checks, two fetches
    ASSERT_TRUE(s.StepUntilFetched(2, 800));
    // Two fetches complete, yet the line appears once: the handler must react to only one of them.
    EXPECT_EQ(h.log().Count("Complete Tool Request 2"), 1);
    EXPECT_EQ(ads().CountOpenGame(), 1);
    h.Restart();
    s.Boot();
    h.StepFrame();
    EXPECT_EQ(AdsManager::Instance->CountOpenGame(), 2);
    // The count is read from the store as well, since it has to survive the restart.
    EXPECT_EQ(engine::SaveStore::LoadInt("CountOpenGame"), 2);
}

TEST_F(AdFacade, RewardedRequestsGoToTheNetworkOnlyWhenSetTo) {
    Start();
    kit::Kit::Get().ads.Answer(Fill::Fill, "sim/rewarded");
    h.StepFrame();
    int rewards = 0;
    // With the flag off the request must stop in the facade: the ad is loaded, yet nothing shows
    // and the network layer logs nothing. The placement is still recorded.
    ads()._isUseAdmobRewardBackFill = false;
    ads().ShowRewarded([&] { ++rewards; }, "Tool_Reward");
    h.StepFrames(3);
    EXPECT_FALSE(kit::Kit::Get().ads.shown());
    EXPECT_FALSE(h.log().Contains("Rewarded ad is not ready yet."));
    EXPECT_EQ(ads().rewardPlacement(), "Tool_Reward");

    ads()._isUseAdmobRewardBackFill = true;
    // 40 s outlasts the default pacing interval, so the request held back at the end owes it to
    // the earned reward and not to something earlier.
    h.AdvanceSeconds(40.0f);
    ads().ShowRewarded([&] { ++rewards; }, "Final_Step");
    h.StepFrame();
    ASSERT_TRUE(kit::Kit::Get().ads.shown());
    kit::Kit::Get().ads.shown()->EarnReward();
    h.StepFrame();
    EXPECT_EQ(rewards, 1);
    // An earned reward restarts the interstitial pacing.
    EXPECT_FLOAT_EQ(ads().timeCloseAds(), engine::Time::unscaledTime());
    kit::Kit::Get().ads.shown()->Close();
    h.StepFrame();
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_TRUE(Passed().empty());
}

TEST_F(AdFacade, TheFakePanelShowsItsCloseButtonLateAndClosesItself) {
    // The panel's lifetime comes from this value: the button is checked at 5.05 s, and by 5.05 + 3
    // = 8.05 s the panel has closed itself.
    Start({{"time_refresh_collapse_banner", "8"}});
    engine::GameObject& panel = h.NewScene("Room").CreateObject("FakePanel");
    panel.AddComponent<engine::RectTransform>();
    engine::GameObject& button = panel.scene().CreateObject("Close", &panel.transform());
    panel.SetActive(false);
    ads()._panelIntersFake = panel.GetComponent<engine::RectTransform>();
    ads()._btnCloseMrecFake = button;
    ads()._isUseAdmobIntersBackFill = false;
    ads()._isShowMRECWhenIntersFailed = true;

    // Not while the panel may not be shown.
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_FALSE(panel.activeSelf());
    ads()._isMrecLoaded = true;
    h.AdvanceSeconds(40.0f);
    EXPECT_EQ(EnterItem(), 1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(button.activeSelf());
    // The late button and the automatic close must both run on real time, because game time is
    // stopped here; the close then puts the time scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    h.AdvanceSeconds(5.05f);
    EXPECT_TRUE(button.activeSelf());
    h.AdvanceSeconds(3.0f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(ads().timeCloseAds(), engine::Time::unscaledTime(), 0.1f);

    // Closed by its button: the close callback runs once.
    int closed = 0, started = 0;
    ads().ShowIntersFake([&] { ++closed; }, [&] { ++started; });
    EXPECT_EQ(started, 1);
    ads().CloseIntersFake_OnClick();
    // The second click finds the panel closed and must not run the callback again. The 9 s wait
    // goes past the 8 s lifetime to show that no automatic close is left to run it either.
    ads().CloseIntersFake_OnClick();
    EXPECT_EQ(closed, 1);
    h.AdvanceSeconds(9.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(AdFacade, TheReturnToGameCheckMeasuresOnlyAfterALongEnoughPause) {
    engine::Clock::Set(engine::DateTime{1'800'000'000'000});
    Start({{"time_pause_to_show_AOA", "10"}});
    // The close time is put 100 s in the past. The 5 s pause is under the limit of 10 s and leaves
    // the gap at 0; the 12 s pause passes it, and the gap becomes 100 + 5 + 12 = 117 s.
    ads().TimeCloseAOA = engine::Clock::UtcNow().AddSeconds(-100);
    ads().OnApplicationPause(true);
    engine::Clock::Advance(5);
    ads().OnApplicationPause(false);
    EXPECT_EQ(ads().lastAOAGapSeconds(), 0.0);
    ads().OnApplicationPause(true);
    engine::Clock::Advance(12);
    ads().OnApplicationPause(false);
    EXPECT_DOUBLE_EQ(ads().lastAOAGapSeconds(), 117.0);
    EXPECT_FALSE(kit::Kit::Get().ads.shown());
    // The clock is static, so the fixed time would otherwise carry over into tests that run later
    // in the same process.
    engine::Clock::Reset();
}

TEST_F(AdFacade, TheNativeViewWaitsInItsLoadingStateAndGatesItsElements) {
    Start({{"native_ad_on_off", "true"}});
    engine::Scene& room = h.NewScene("Room");
    engine::GameObject& view = room.CreateObject("Native");
    engine::GameObject& content = room.CreateObject("Content", &view.transform());
    engine::GameObject& loading = room.CreateObject("Loading", &view.transform());
    // Loading starts hidden, so finding it active after one frame proves that the view switched it
    // on.
    loading.SetActive(false);
    engine::Image& icon = room.CreateObject("Icon", &content.transform()).AddComponent<engine::Image>();
    NativeAdsUI& ui = view.AddComponent<NativeAdsUI>();
    ui._content = content;
    ui._loading = loading;
    ui._icon = icon;
    h.StepFrame();
    EXPECT_FALSE(content.activeSelf());
    EXPECT_TRUE(loading.activeSelf());
    NativeAdsUI::OnActiveNativeAds.Invoke(false);
    EXPECT_FALSE(icon.raycastTarget);
    // The event is static and outlives any one view, so a view has to drop out while inactive; the
    // icon keeps the value from the call before.
    view.SetActive(false);
    NativeAdsUI::OnActiveNativeAds.Invoke(true);
    EXPECT_FALSE(icon.raycastTarget);   // not listening while inactive
    EXPECT_EQ(ui.GetID(), "sim/native");
}

}  // namespace
