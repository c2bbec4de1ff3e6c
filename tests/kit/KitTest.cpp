// The simulated phone services: later-frame delivery and what a test can script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "engine/testing/Harness.h"
#include "kit/Kit.h"

namespace {

using kit::Kit;

// Member order matters: the harness exists before Kit::Get() is called, and kit stays bound to
// what that call returned. Tests that build another harness or restart one ask Kit::Get() again.
struct KitTest : ::testing::Test {
    engine::testing::Harness h;
    Kit& kit = Kit::Get();
};

TEST_F(KitTest, CallbacksArriveInLaterFramesInPostingOrder) {
    std::vector<std::string> got;
    h.StepFrame();
    kit.Post([&] { got.push_back("a"); });
    // Due two frames on, while a and b use the default and arrive in the next one.
    kit.Post([&] { got.push_back("c"); }, 2);
    kit.Post([&] {
        got.push_back("b");
        // Posted while frame one is being delivered, so it waits for frame two. There it follows
        // c, which was posted earlier: the order is a, b, then c, posted by b.
        kit.Post([&] { got.push_back("posted by b"); });
    });
    kit.PostAfterRealtime([&] { got.push_back("after 0.5 s"); }, 0.5f);
    // A throwing callback must not break the frame or block later deliveries. Its message goes to
    // the log, and pending() reaching 0 below shows that it is not kept for another try.
    kit.Post([] { throw std::runtime_error("a faulty callback"); });
    EXPECT_TRUE(got.empty());
    h.StepFrame();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
    h.StepFrame();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "posted by b"}));
    EXPECT_TRUE(h.log().Contains("a faulty callback"));
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(got.back(), "after 0.5 s");
    EXPECT_EQ(kit.pending(), 0u);
}

TEST_F(KitTest, RemoteConfigFetchOutcomes) {
    struct Case {
        kit::FetchOutcome outcome;
        bool offline;
        kit::FetchTaskState state;
        kit::LastFetchStatus status;
        kit::FetchFailureReason reason;
    };
    using O = kit::FetchOutcome;
    using S = kit::FetchTaskState;
    using L = kit::LastFetchStatus;
    using R = kit::FetchFailureReason;
    // Being offline overrides a scripted success, as the second row shows. In the Pending row the
    // task completes but the last fetch status does not become Success, so the default value must
    // stay in use.
    const Case cases[] = {
        {O::Success, false, S::Completed, L::Success, R::None},
        {O::Success, true, S::Faulted, L::Failure, R::Error},
        {O::Error, false, S::Faulted, L::Failure, R::Error},
        {O::Throttled, false, S::Faulted, L::Failure, R::Throttled},
        {O::Pending, false, S::Completed, L::Pending, R::None},
        {O::Canceled, false, S::Canceled, L::Pending, R::None},
    };
    for (const Case& c : cases) {
        // Names the failing row: the outcome's number times ten, plus 1 when offline.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + c.offline);
        // Each row gets its own harness and asks for the kit after building it, so one row's
        // result is not carried into the next. Frames must be stepped on this harness, not on the
        // fixture's h.
        engine::testing::Harness fresh;
        kit::RemoteConfig& rc = Kit::Get().remoteConfig;
        engine::Network::SetReachability(c.offline ? engine::NetworkReachability::NotReachable
                                                   : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The server sends text and the default is an integer, so reading 45 or 30 tells which one
        // won. The key "on" exists only as a default and must survive a successful fetch.
        rc.serverValues = {{"cap", "45"}};
        rc.nextFetch = c.outcome;
        rc.SetDefaults({{"cap", int64_t{30}}, {"on", true}});
        std::vector<S> done;
        rc.Fetch(0, [&](S s) { done.push_back(s); });
        EXPECT_TRUE(done.empty());
        fresh.StepFrame();
        ASSERT_EQ(done, std::vector<S>{c.state});
        EXPECT_EQ(rc.info().lastFetchStatus, c.status);
        EXPECT_EQ(rc.info().lastFetchFailureReason, c.reason);
        // Called in every row, including failed ones, where it must leave the default of 30 in
        // place.
        rc.Activate();
        const bool fetched = c.status == L::Success;
        EXPECT_EQ(rc.GetValue("cap").LongValue(), fetched ? 45 : 30);
        EXPECT_EQ(rc.GetValue("cap").source(), fetched ? kit::ValueSource::Remote : kit::ValueSource::Default);
        EXPECT_TRUE(rc.GetValue("on").BooleanValue());
        // A key with neither a server value nor a default still yields a value, marked Static.
        EXPECT_EQ(rc.GetValue("absent").source(), kit::ValueSource::Static);
    }
}

TEST(KitConfigValue, ReadsTextInTheTypeAsked) {
    struct Case {
        const char* text;
        bool b;
        int64_t l;
        double d;
    };
    // Only "1" and "true" in either case read as true here, so "45" is false. Reading 2.75 as an
    // integer drops the fraction and gives 2, and text that is no number gives 0 instead of an
    // error.
    const Case cases[] = {{"true", true, 0, 0}, {"TRUE", true, 0, 0}, {"1", true, 1, 1},   {"0", false, 0, 0},
                          {"45", false, 45, 45}, {"2.75", false, 2, 2.75}, {"abc", false, 0, 0}, {"", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kit::ConfigValue v(c.text, kit::ValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.b);
        EXPECT_EQ(v.LongValue(), c.l);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d);
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST_F(KitTest, AdRequestsWaitForTheNetworksAnswer) {
    namespace ads = kit::ads;
    std::vector<std::string> got;
    // Turns an answer into one string, such as "u2:ad" or "u3:Code: 3, Message: No fill.". The tag
    // is copied into the returned callback because that runs after record has returned.
    auto record = [&](const char* tag) {
        return [&got, tag](std::shared_ptr<ads::FullScreenAd> ad, std::optional<ads::AdError> e) {
            got.push_back(std::string(tag) + (ad ? ":ad" : "") + (e ? ":" + e->ToString() : ""));
        };
    };
    kit.ads.Load(ads::AdFormat::Interstitial, "u1", {}, record("u1"));
    kit.ads.Load(ads::AdFormat::Interstitial, "u2", {}, record("u2"));
    // Scripts an answer for this unit alone. u1 and u2 have none, so they stay pending through the
    // three frames below.
    kit.ads.unitFill["u3"] = ads::Fill::NoFill;
    kit.ads.Load(ads::AdFormat::Rewarded, "u3", {}, record("u3"));
    h.StepFrames(3);
    EXPECT_EQ(got, std::vector<std::string>{"u3:Code: 3, Message: No fill."});
    EXPECT_EQ(kit.ads.pending().size(), 2u);
    EXPECT_EQ(kit.ads.Answer(ads::Fill::Fill, "u2"), 1);
    EXPECT_EQ(got.size(), 1u);   // the answer too arrives a frame later
    h.StepFrame();
    EXPECT_EQ(got.back(), "u2:ad");
    // With no unit named, the answer goes to what is still pending. That is only u1, hence the
    // count of 1.
    EXPECT_EQ(kit.ads.Answer(ads::Fill::Error), 1);
    h.StepFrame();
    EXPECT_EQ(got.back(), "u1:Code: 2, Message: Network error.");
    // The record of requests keeps the answered ones, unlike pending().
    EXPECT_EQ(kit.ads.requests.size(), 3u);
}

TEST_F(KitTest, AShownAdHoldsTheScreenUntilClosedAndRewardsOnce) {
    namespace ads = kit::ads;
    kit.ads.fill = ads::Fill::Fill;
    std::shared_ptr<ads::FullScreenAd> ad;
    kit.ads.Load(ads::AdFormat::Rewarded, "r", {}, [&](auto a, auto) { ad = a; });
    h.StepFrame();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->CanShow());
    int opened = 0, closed = 0, rewards = 0;
    ad->opened.Add([&] { ++opened; });
    ad->closed.Add([&] { ++closed; });
    // Adds up amounts instead of counting calls: one reward gives 5, and paying the second
    // EarnReward too would give 10.
    ad->Show([&](const ads::Reward& r) { rewards += static_cast<int>(r.amount); });
    // The ad is used up and holds the screen at once, while the opened event waits for the next
    // frame.
    EXPECT_FALSE(ad->CanShow());
    EXPECT_EQ(kit.ads.shown(), ad);
    h.StepFrame();
    EXPECT_EQ(opened, 1);
    ad->EarnReward({5, "gems"});
    ad->EarnReward({5, "gems"});
    h.StepFrame();
    EXPECT_EQ(rewards, 5);
    ad->Close();
    EXPECT_EQ(closed, 0);
    h.StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(kit.ads.shown());
    // Once shown, an ad is spent.
    std::optional<ads::AdError> failed;
    // Showing a spent ad does not throw. The error arrives through failedToOpen, one frame later.
    ad->failedToOpen.Add([&](const ads::AdError& e) { failed = e; });
    ad->Show();
    h.StepFrame();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, "The ad has already been shown.");
}

TEST_F(KitTest, ADesktopAdClosesItselfAfterItsTime) {
    namespace ads = kit::ads;
    kit.ads.fill = ads::Fill::Fill;
    kit.ads.closeAfterSeconds = 2.0f;
    std::shared_ptr<ads::FullScreenAd> ad;
    kit.ads.Load(ads::AdFormat::Interstitial, "i", {}, [&](auto a, auto) { ad = a; });
    h.StepFrame();
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->closed.Add([&] { ++closed; });
    ad->Show();
    // The two steps bracket the 2 second limit, at 1.9 and about 2.1 seconds, so the test does not
    // depend on the exact frame in which the ad closes.
    h.AdvanceSeconds(1.9f);
    EXPECT_EQ(closed, 0);
    h.AdvanceSeconds(0.2f);
    EXPECT_EQ(closed, 1);
}

TEST_F(KitTest, ConsentFormWaitsForTheUsersAnswer) {
    kit.consent.consentRegion = true;
    std::vector<std::string> got;
    auto note = [&](const char* tag) {
        return [&got, tag](std::optional<kit::FormError> e) { got.push_back(std::string(tag) + (e ? ":" + e->message : "")); };
    };
    kit.consent.Update({}, note("update"));
    h.StepFrame();
    EXPECT_EQ(got, std::vector<std::string>{"update"});
    // Updating the consent information is not enough in a consent region: ads stay blocked until
    // the form is answered.
    EXPECT_FALSE(kit.consent.CanRequestAds());
    EXPECT_EQ(kit.consent.privacyOptionsRequirement(), kit::PrivacyOptionsRequirement::Required);
    kit.consent.LoadAndShowFormIfRequired(note("form"));
    h.StepFrames(5);
    EXPECT_TRUE(kit.consent.formShowing());
    // Still only "update": the form's callback does not run while the form is open, however many
    // frames pass.
    EXPECT_EQ(got.size(), 1u);
    kit.consent.Answer(false);
    h.StepFrame();
    EXPECT_EQ(got.back(), "form");
    EXPECT_TRUE(kit.consent.CanRequestAds());   // a refusal settles consent too

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    kit.consent.Update({}, note("offline"));
    h.StepFrame();
    EXPECT_EQ(got.back(), "offline:Error making request: no network.");
}

TEST_F(KitTest, AnalyticsKeepsWhatWasSentAndRefusesNamelessEvents) {
    // One scripted result for two checks: the first uses it up and the second falls back to
    // Available.
    kit.analytics.scriptedChecks = {kit::DependencyStatus::Missing};
    std::vector<kit::DependencyStatus> checks;
    kit.analytics.CheckDependencies([&](auto s) { checks.push_back(s); });
    kit.analytics.CheckDependencies([&](auto s) { checks.push_back(s); });
    h.StepFrame();
    EXPECT_EQ(checks, (std::vector<kit::DependencyStatus>{kit::DependencyStatus::Missing, kit::DependencyStatus::Available}));

    const std::string path = h.dataDir() + "/analytics.jsonl";
    kit.analytics.jsonLinesPath = path;
    kit.analytics.LogEvent("e", {{"n", int64_t{3}}, {"s", std::string("x")}});
    kit.analytics.SetUserProperty("level", "2");
    // Both a nameless event and a nameless parameter are refused before anything is recorded. The
    // single entry in events and the missing third line in the file confirm it.
    EXPECT_THROW(kit.analytics.LogEvent(""), std::invalid_argument);
    EXPECT_THROW(kit.analytics.LogEvent("e", {{"", std::string("x")}}), std::invalid_argument);
    ASSERT_EQ(kit.analytics.events.size(), 1u);
    EXPECT_EQ(kit.analytics.userProperties.at("level"), "2");
    std::ifstream in(path);
    std::string l1, l2, l3;
    std::getline(in, l1);
    std::getline(in, l2);
    // The file is read with no frame stepped, so each line must be written by the time its call
    // returns.
    EXPECT_EQ(l1, R"({"event":"e","params":{"n":3,"s":"x"}})");
    EXPECT_EQ(l2, R"({"userProperty":"level","value":"2"})");
    EXPECT_FALSE(std::getline(in, l3));
}

TEST(KitSettings, ADesktopSettingsFileScriptsTheServices) {
    engine::testing::Harness first;
    const std::string dir = first.dataDir();
    {
        // The inner block closes the stream, so the whole file is on disk before the restart reads
        // it.
        std::ofstream out(dir + "/kit.json");
        out << R"({"remoteConfig": {"inter_ad_capping_time": 45, "inter_open_id": "x"}, "ads": {"fill": true, "closeAfterSeconds": 3}})";
    }
    first.Restart();
    Kit& kit = Kit::Get();
    // The JSON number 45 is kept as the text "45", the form in which server values are stored.
    EXPECT_EQ(kit.remoteConfig.serverValues.at("inter_ad_capping_time"), "45");
    EXPECT_EQ(kit.remoteConfig.serverValues.at("inter_open_id"), "x");
    EXPECT_EQ(kit.ads.fill, kit::ads::Fill::Fill);
    EXPECT_FLOAT_EQ(kit.ads.closeAfterSeconds, 3.0f);

    { std::ofstream(dir + "/kit.json") << "[1, 2"; }
    // The file now holds cut-off JSON. The restart must survive it, log a line naming the file,
    // and return to Hold instead of keeping the earlier Fill.
    first.Restart();
    EXPECT_EQ(Kit::Get().ads.fill, kit::ads::Fill::Hold);
    EXPECT_TRUE(first.log().Contains("kit.json")) << first.log().Dump();
}

}  // namespace
