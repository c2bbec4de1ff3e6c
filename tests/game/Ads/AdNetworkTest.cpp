// The ad-network layer on the simulated network: loads, shows, reloads, revenue, banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/Ads/AdmobAOAManager.h"
#include "game/Ads/AdmobBannerLoader.h"
#include "game/Ads/AdmobManager.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/AdsUtils.h"
#include "tests/game/Ads/Services.h"

namespace {

using kit::ads::AdFormat;
using kit::ads::Fill;

// Runs the ad-network layer on a simulated network that can hold a load until the test answers it.
// Start boots the services and waits for the remote fetch, after which the layer requests its ads;
// a test then fills or refuses a load, shows the ad, and plays the user by closing it or earning
// its reward. Answers and ad events need a frame step before their effects can be checked, and the
// request list shows when an ad is loaded again.
const std::pair<InterPlacementID, const char*> kUnits[] = {
    {InterPlacementID::Inter_Open, "sim/inter-open"},
    {InterPlacementID::Inter_Item, "sim/inter-item"},
    {InterPlacementID::Inter_NextLevel, "sim/inter-next-level"},
    {InterPlacementID::Inter_Home, "sim/inter-home"},
};

struct AdNetwork : ::testing::Test {
    engine::testing::Harness h;
    Services s{h};
    // Reached through s, so it must be declared after s: members are initialised in declaration
    // order.
    kit::ads::MobileAds& net = s.kit().ads;

    // The app's start, up to the layer's start after the fetch.
    void Start() {
        s.Boot();
        ASSERT_TRUE(s.StepUntilFetched()) << h.log().Dump();
        ASSERT_TRUE(AdmobManager::Instance->isInitialized());
    }
    AdmobManager& admob() { return *AdmobManager::Instance; }
    // The network answers what waits for `unit`; the answer arrives next frame.
    void Answer(Fill how, const std::string& unit = {}) {
        net.Answer(how, unit);
        h.StepFrame();
    }
    int Requests(const std::string& unit) const {
        int n = 0;
        for (auto& r : net.requests) n += r.second == unit;
        return n;
    }
};

TEST_F(AdNetwork, StartsAfterTheFetchAndAsksForEveryAd) {
    Start();
    EXPECT_TRUE(s.LogInOrder({"REQUEST ADS", "[Admob] LOAD INTER [Inter_Open] → sim/inter-open",
                              "[Admob] LOAD INTER [Inter_Item] → sim/inter-item",
                              "[Admob] LOAD INTER [Inter_NextLevel] → sim/inter-next-level",
                              "[Admob] LOAD INTER [Inter_Home] → sim/inter-home", "Loading rewarded ad.",
                              "ADMOB INIT AFTER REMOTE CONFIG READY"}))
        << h.log().Dump();
    const std::vector<std::pair<AdFormat, std::string>> expected = {
        {AdFormat::AppOpen, "sim/app-open"},          {AdFormat::Interstitial, "sim/inter-open"},
        {AdFormat::Interstitial, "sim/inter-item"},   {AdFormat::Interstitial, "sim/inter-next-level"},
        {AdFormat::Interstitial, "sim/inter-home"},   {AdFormat::Rewarded, "sim/rewarded"}};
    // Comparing the whole list fixes the order and also rules out duplicates and extra requests,
    // such as an early banner.
    EXPECT_EQ(net.requests, expected);
    EXPECT_TRUE(net.eventsOnMainThread);
    // The collapsible banner follows 4 s of real time later, even with game time stopped.
    engine::Time::SetTimeScale(0.0f);
    // The two steps stand on either side of the 4 s delay: 3.9 s, then 4.1 s.
    h.AdvanceSeconds(3.9f);
    EXPECT_EQ(Requests("sim/banner-collapsible"), 0);
    h.AdvanceSeconds(0.2f);
    ASSERT_EQ(Requests("sim/banner-collapsible"), 1);
    EXPECT_EQ(admob()._bannerCollapsible->bannerView()->lastRequest().extras.at("collapsible"), "bottom");
    EXPECT_EQ(admob()._bannerCollapsible->bannerView()->position(), kit::ads::BannerPosition::Bottom);
}

TEST_F(AdNetwork, WithAllAdsOffNothingIsRequestedButTheIdsAreTaken) {
    s.Boot();
    s.kit().remoteConfig.serverValues = {{"off_all_ads", "true"}, {"inter_item_id", "srv/item"}};
    ASSERT_TRUE(s.StepUntilFetched());
    // Goes past the 4 s banner delay, so the empty request list covers the delayed load too.
    h.AdvanceSeconds(5.0f);
    EXPECT_FALSE(admob().isInitialized());
    EXPECT_TRUE(net.requests.empty());
    // The server's id is stored although the layer does not initialise, so taking the ids must not
    // depend on the off switch.
    EXPECT_EQ(admob().interIds.at(InterPlacementID::Inter_Item), "srv/item");
    EXPECT_TRUE(h.log().Contains("ADMOB INIT AFTER REMOTE CONFIG READY"));
    int done = 0;
    admob().ShowInterstitial(InterPlacementID::Inter_Item, [&] { ++done; });
    // The caller gets its callback even from a layer that was not initialised; without it the game
    // would wait for an ad that cannot come.
    EXPECT_EQ(done, 1);
}

TEST_F(AdNetwork, AnInterstitialIsShownClosedAndLoadedAgain) {
    Start();
    Answer(Fill::Fill, "sim/inter-next-level");
    EXPECT_TRUE(h.log().Contains("[Admob] LOADED INTER [Inter_NextLevel]"));
    EXPECT_TRUE(admob().IsCanShowInterstitial(InterPlacementID::Inter_NextLevel));
    EXPECT_FALSE(admob().IsCanShowInterstitial(InterPlacementID::Inter_Home));
    int done = 0;
    admob().ShowInterstitial(InterPlacementID::Inter_NextLevel, [&] { ++done; });
    EXPECT_TRUE(h.log().Contains("[Admob] SHOW INTER [Inter_NextLevel]"));
    h.StepFrames(3);
    EXPECT_EQ(done, 0);   // the ad covers the game
    EXPECT_TRUE(h.log().Contains("Interstitial ad full screen content opened."));
    EXPECT_TRUE(h.log().Contains("Interstitial ad recorded an impression."));
    // Showing the ad uses it up. The close sends the next load, but the placement becomes
    // available again only when that load is answered.
    EXPECT_FALSE(admob().IsCanShowInterstitial(InterPlacementID::Inter_NextLevel));
    net.shown()->Close();
    h.StepFrame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(h.log().Contains("Interstitial ad full screen content closed."));
    EXPECT_EQ(Requests("sim/inter-next-level"), 2);
    EXPECT_FALSE(admob().IsCanShowInterstitial(InterPlacementID::Inter_NextLevel));
    Answer(Fill::Fill, "sim/inter-next-level");
    EXPECT_TRUE(admob().IsCanShowInterstitial(InterPlacementID::Inter_NextLevel));
    h.StepFrames(3);
    EXPECT_EQ(done, 1);
}

TEST_F(AdNetwork, EveryInterstitialRequestEndsExactlyOnce) {
    // What stands in the way of the ad, and when the caller goes on.
    enum class Then { AtOnce, OnFailure };
    struct Case {
        const char* name;
        Fill load;
        bool showable, failsToOpen;
        Then then;
        const char* line;
        int requestsAfter;   // loads of the placement, the first included
    };
    // A failed or unanswered load is skipped without a new request, so the count stays 1. An ad
    // that is loaded but cannot be shown is replaced, which brings the count to 2.
    const Case cases[] = {
        {"load failed", Fill::NoFill, true, false, Then::AtOnce, "[Admob] INTER [Inter_Home] chưa load → SKIP", 1},
        {"still loading", Fill::Hold, true, false, Then::AtOnce, "[Admob] INTER [Inter_Home] chưa load → SKIP", 1},
        {"not showable", Fill::Fill, false, false, Then::AtOnce, "[Admob] INTER [Inter_Home] không thể show", 2},
        {"fails to open", Fill::Fill, true, true, Then::OnFailure,
         "Interstitial ad failed to open full screen content with error : ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness fresh;
        Services svc(fresh);
        svc.Boot();
        ASSERT_TRUE(svc.StepUntilFetched());
        kit::ads::MobileAds& n = svc.kit().ads;
        n.Answer(c.load, "sim/inter-home");
        fresh.StepFrame();
        // lastLoaded gives nothing for the refused and the held load, so the two flags matter just
        // for the filled cases.
        if (auto ad = n.lastLoaded("sim/inter-home")) {
            ad->showable = c.showable;
            ad->failsToOpen = c.failsToOpen;
        }
        if (c.load == Fill::NoFill) {
            EXPECT_TRUE(fresh.log().Contains("[Admob] FAILED LOAD [Inter_Home] : Code: 3, Message: No fill."));
        }
        int done = 0;
        AdmobManager::Instance->ShowInterstitial(InterPlacementID::Inter_Home, [&] { ++done; });
        // Read before any frame runs: 1 when the refusal is known inside the call, 0 when the
        // network reports the failure later. After three frames the count must be 1 either way.
        EXPECT_EQ(done, c.then == Then::AtOnce ? 1 : 0);
        fresh.StepFrames(3);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(fresh.log().Contains(c.line)) << fresh.log().Dump();
        int loads = 0;
        for (auto& r : n.requests) loads += r.second == "sim/inter-home";
        EXPECT_EQ(loads, c.requestsAfter);
    }
}

TEST_F(AdNetwork, ASecondRequestEndsTheFirstOneInsteadOfLosingIt) {
    Start();
    Answer(Fill::Fill);
    std::vector<std::string> done;
    admob().ShowInterstitial(InterPlacementID::Inter_Open, [&] { done.push_back("open"); });
    admob().ShowInterstitial(InterPlacementID::Inter_Item, [&] { done.push_back("item"); });
    // The first ended as the second came; the second finds the screen taken.
    EXPECT_EQ(done, (std::vector<std::string>{"open", "item"}));
    // The ad still on screen belongs to the first request, whose callback has already run; closing
    // it must not run it again, so the size stays 2.
    net.shown()->Close();
    h.StepFrames(2);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(AdNetwork, ARewardIsGrantedOnceWhenEarnedAndTheAdIsLoadedAgain) {
    Start();
    int rewards = 0;
    admob().ShowRewarded([&] { ++rewards; });
    EXPECT_TRUE(h.log().Contains("Rewarded ad is not ready yet."));
    EXPECT_EQ(Requests("sim/rewarded"), 2);   // the start's, and one more
    Answer(Fill::Fill, "sim/rewarded");
    EXPECT_TRUE(h.log().Contains("Rewarded ad loaded with response : "));
    admob().ShowRewarded([&] { ++rewards; });
    EXPECT_TRUE(h.log().Contains("Showing rewarded ad."));
    h.StepFrame();
    net.shown()->EarnReward({5, "coins"});
    h.StepFrame();
    EXPECT_EQ(rewards, 1);   // before the ad closes
    EXPECT_TRUE(h.log().Contains("Rewarded ad granted reward: 5 coins"));
    net.shown()->Close();
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("Rewarded ad closed."));
    EXPECT_EQ(Requests("sim/rewarded"), 3);
    // The total of 1 also shows that the callback given to the refused request was dropped and not
    // kept for the ad that loaded later.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdNetwork, APaidImpressionReportsItsRevenue) {
    Start();
    Answer(Fill::Fill, "sim/rewarded");
    admob().ShowRewarded(nullptr);
    net.shown()->Pay({1500000, "USD", 3});
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("Rewarded ad paid 1500000 USD."));
    const auto events = s.kit().analytics.EventsNamed("paid_ad_impressionreward");
    ASSERT_EQ(events.size(), 1u);
    // Order and types are compared too: the micros and the precision stay 64-bit integers, while
    // adValue is text built from 1500000 / 1000000 = 1.5 and the currency.
    const std::vector<kit::EventParam> params = {{"valuemicros", int64_t{1500000}}, {"currency", std::string("USD")},
                                                 {"precision", int64_t{3}},         {"adunitid", std::string("sim/rewarded")},
                                                 {"network", std::string("admob")}, {"adValue", std::string("1.5USD")}};
    EXPECT_EQ(events[0].params, params);
    ASSERT_EQ(s.kit().attribution.tracked.size(), 1u);
    EXPECT_EQ(s.kit().attribution.tracked[0].source, "admob_sdk");
    EXPECT_DOUBLE_EQ(s.kit().attribution.tracked[0].amount, 1.5);
    EXPECT_EQ(s.kit().attribution.tracked[0].currency, "USD");

    // An interstitial's revenue is typed "inter"; the amount is single precision.
    Answer(Fill::Fill, "sim/inter-item");
    // The rewarded ad still holds the screen, so it has to close before the interstitial can open.
    net.shown()->Close();
    h.StepFrame();
    admob().ShowInterstitial(InterPlacementID::Inter_Item, nullptr);
    net.shown()->Pay({123456, "EUR", 1});
    h.StepFrame();
    const auto inter = s.kit().analytics.EventsNamed("paid_ad_impressioninter");
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(std::get<std::string>(inter[0].params.back().value), "0.123456EUR");
    // The expected value goes through float before it is widened, because the double nearest to
    // 0.123456 is a different number and would fail the comparison.
    EXPECT_DOUBLE_EQ(s.kit().attribution.tracked.back().amount, static_cast<double>(0.123456f));
}

TEST_F(AdNetwork, TheAppOpenAdIsReloadedAfterItClosesAndGoesStale) {
    // A fixed clock lets the expiry and the close time be compared exactly.
    engine::Clock::Set(engine::DateTime{1'800'000'000'000});
    Start();
    Answer(Fill::Fill, "sim/app-open");
    AdmobAOAManager& aoa = *AdmobAOAManager::I;
    ASSERT_TRUE(aoa.CanShowAOA());
    // An app-open ad counts as fresh for 4 * 3600 = 14400 s from its load.
    EXPECT_EQ(aoa.expireTime(), engine::Clock::Now().AddSeconds(4 * 3600));
    aoa.ShowAd();
    EXPECT_TRUE(h.log().Contains("Showing app open ad."));
    net.shown()->Close();
    h.StepFrame();
    EXPECT_EQ(Requests("sim/app-open"), 2);
    EXPECT_EQ(AdsManager::Instance->TimeCloseAOA, engine::Clock::UtcNow());
    Answer(Fill::Fill, "sim/app-open");
    // The clock has stood still since the reload, so 14401 s puts the new ad one second past its
    // expiry; it must be refused although it is loaded.
    engine::Clock::Advance(4 * 3600 + 1);
    aoa.ShowAd();
    EXPECT_TRUE(h.log().Contains("App open ad is not ready yet."));
    EXPECT_FALSE(net.shown());
    engine::Clock::Reset();
}

TEST_F(AdNetwork, TheSwitchedOnBannerShowsForItsLifetimeAndIsRefreshed) {
    s.Boot();
    s.kit().remoteConfig.serverValues = {{"collap_lifetime", "3"}, {"time_refresh_collapse_banner", "10"}};
    ASSERT_TRUE(s.StepUntilFetched());
    // The banner loads on timers, so the unit gets a standing answer instead of Answer calls; it
    // must be in place before the start-up load at 4 s.
    net.unitFill["sim/banner-collapsible"] = Fill::Fill;
    // The start-up load: loaded, but nothing shows it while the banner is off.
    h.AdvanceSeconds(4.5f);
    EXPECT_EQ(Requests("sim/banner-collapsible"), 1);
    EXPECT_TRUE(h.log().Contains("Banner Collapse Info : Load Success"));
    EXPECT_FALSE(admob().isCollapsibleShow());
    // Set by hand so that the check after ShowCollapse can see the flag being cleared.
    AdsManager::Instance->_isBannerShowing = true;
    AdsUtils::ShowCollapse();
    EXPECT_FALSE(AdsManager::Instance->_isBannerShowing);
    h.StepFrames(2);
    EXPECT_EQ(Requests("sim/banner-collapsible"), 2);
    EXPECT_TRUE(admob().isCollapsibleShow());
    EXPECT_TRUE(admob().CanShowBanner());
    ASSERT_TRUE(admob()._bannerCollapsible->bannerView());
    EXPECT_TRUE(admob()._bannerCollapsible->bannerView()->visible());
    // 3.1 s passes the 3 s lifetime set above, and the view is then destroyed, not just hidden.
    h.AdvanceSeconds(3.1f);
    EXPECT_FALSE(admob().isCollapsibleShow());
    EXPECT_FALSE(admob()._bannerCollapsible->bannerView());
    EXPECT_TRUE(h.log().Contains("Destroying banner view."));
    // 3.1 + 7.0 = 10.1 s since the banner came up, just past the 10 s period: the refresh goes on
    // although the view is gone.
    h.AdvanceSeconds(7.0f);   // the refresh period: a new view and load
    EXPECT_EQ(Requests("sim/banner-collapsible"), 3);
    EXPECT_TRUE(admob().isCollapsibleShow());

    net.unitFill["sim/banner-collapsible"] = Fill::NoFill;
    admob().ReloadBanner();
    h.StepFrames(2);
    EXPECT_TRUE(h.log().Contains("Banner view failed to load an ad with error : Code: 3, Message: No fill."));
    EXPECT_TRUE(h.log().Contains("Banner Collapse Info : Load Fail"));
    // After a failed load the view object still exists, so its visibility is what has to be off.
    EXPECT_FALSE(admob()._bannerCollapsible->bannerView()->visible());
    admob().HideBanner();
    const int before = Requests("sim/banner-collapsible");
    // 12 s is longer than the 10 s refresh period, so an unchanged count shows that hiding also
    // stops the refresh.
    h.AdvanceSeconds(12.0f);
    EXPECT_EQ(Requests("sim/banner-collapsible"), before);
    EXPECT_FALSE(admob().isBannerShowing());
}

TEST_F(AdNetwork, NoBannerIsRequestedWhileCollapsibleBannersAreOff) {
    s.Boot();
    s.kit().remoteConfig.serverValues = {{"collap_ad_on_off", "false"}};
    ASSERT_TRUE(s.StepUntilFetched());
    admob().ShowBanner();
    // 6 s leaves time for both the explicit ShowBanner and the load due 4 s after the start;
    // neither may send a request while the switch is off.
    h.AdvanceSeconds(6.0f);
    EXPECT_EQ(Requests("sim/banner-collapsible"), 0);
    EXPECT_FALSE(h.log().Contains("Loading banner ad."));
}

}  // namespace
