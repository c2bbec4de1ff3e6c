// Start-up of the kit and the remote values: readiness checks, the fetch, the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/store/SaveStore.h"
#include "engine/testing/Harness.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/Ads/RemoteConfigControl.h"
#include "tests/game/Ads/Services.h"

namespace {

using K = EnumRemoteVarible;

// Reachability is set on the engine's network layer and not on a harness, so callers set it once
// the harness is built or restarted and before the frames that run the fetch.
void GoOffline() { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); }

// Rebuilds each variable's store key from the prefix and its name and stops at the first hit.
// Going over the whole enum shows that nothing at all was cached, not merely that the one served
// value was left out.
bool AnyRemoteKeyStored() {
    for (K k : AllRemoteVariables())
        if (engine::SaveStore::HasKey("RemoteVariable_" + ToString(k))) return true;
    return false;
}

// Follows a value from the server into GetValue(), from there into the save store, and from the
// store into a second launch that cannot reach the server.
TEST(RemoteConfig, AFetchedValueServesThisLaunchAndTheNextOneFromItsFirstFrame) {
    engine::testing::Harness h;
    // The constructor subscribes to OnFetchDone, so this has to exist before frames run, or
    // fetchDone would miss the first fetch.
    Services s(h);
    s.Boot();
    // No frame has run since Boot(), so the fetch has not read these yet. They are all strings;
    // the entry's type decides what comes out, so "45" becomes the integer 45 and "false" the bool
    // false.
    s.kit().remoteConfig.serverValues = {
        {"inter_ad_capping_time", "45"}, {"is_inter_home_on", "false"}, {"inter_home_id", "srv/home"}};
    // Before the fetch: the table's defaults.
    EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), 30);
    ASSERT_TRUE(s.StepUntilFetched()) << h.log().Dump();
    // Comparing variants also compares which alternative is held, so a value kept as the text "45"
    // would fail here.
    EXPECT_EQ(RemoteConfigControl::Instance->GetValue(K::inter_ad_capping_time), RemoteValue{int64_t{45}});
    EXPECT_FALSE(RemoteBool(K::is_inter_home_on));
    EXPECT_EQ(RemoteString(K::inter_home_id), "srv/home");
    EXPECT_TRUE(RemoteBool(K::is_inter_open_on));   // not on the server: the default
    EXPECT_EQ(engine::SaveStore::LoadLong("RemoteVariable_inter_ad_capping_time"), 45);
    EXPECT_TRUE(engine::SaveStore::HasKey("RemoteVariable_is_inter_home_on"));
    // The fallback is the opposite of the expected value: a key that could not be read would give
    // true and fail.
    EXPECT_FALSE(engine::SaveStore::LoadBool("RemoteVariable_is_inter_home_on", true));
    EXPECT_TRUE(s.LogInOrder({"[CloudService] Analytics client is ready.", "RemoteConfig configured and ready!",
                              "Fetching data...", "Fetch completed successfully!",
                              "Remote data loaded and ready (last fetch time "}))
        << h.log().Dump();
    // Long enough for several more one-second readiness checks, if they went on, to start another
    // fetch.
    h.AdvanceSeconds(5.0f);
    EXPECT_EQ(s.fetchDone, 1);   // one fetch per launch
    EXPECT_EQ(s.kit().remoteConfig.fetchCount(), 1);

    h.Restart();
    GoOffline();
    s.Boot();
    // No frame has run in this launch and the network is off, so 45 can only come from the store;
    // the table's default is 30.
    EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), 45);
    EXPECT_EQ(RemoteString(K::inter_home_id), "srv/home");
    // The counter lives in s and carries over the restart, so the second launch's fetch is number
    // 2.
    ASSERT_TRUE(s.StepUntilFetched(2));
    EXPECT_TRUE(s.LogInOrder({"Fetch encountered an error.", "Fetch failed for unknown reason"}));
    // A failed fetch leaves the cached value in force and does not fall back to the default.
    EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), 45);
}

// Each case gets a harness of its own, so no stored key or log line of one outcome can satisfy or
// spoil the checks of the next.
TEST(RemoteConfig, AFetchThatDoesNotSucceedOnlyLogsAndStillAnnouncesItself) {
    struct Case {
        const char* name;
        kit::FetchOutcome outcome;
        bool offline;
        std::vector<std::string> lines;
    };
    // The offline case scripts Success on purpose: reachability alone makes it fail. The pending
    // case logs a completed fetch first, so that line does not prove that values were taken over.
    // Parts are matched as substrings, which lets the throttle line stop partway through its time.
    const Case cases[] = {
        {"offline first launch", kit::FetchOutcome::Success, true,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"throttled", kit::FetchOutcome::Throttled, false, {"Fetch encountered an error.", "Fetch throttled until 20"}},
        {"pending", kit::FetchOutcome::Pending, false, {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        {"canceled", kit::FetchOutcome::Canceled, false, {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        Services s(h);
        if (c.offline) GoOffline();
        s.Boot();
        s.kit().remoteConfig.nextFetch = c.outcome;
        s.kit().remoteConfig.serverValues = {{"inter_ad_capping_time", "45"}};
        // OnFetchDone is raised for failures too, so code waiting for it is not left hanging when
        // the values do not arrive.
        ASSERT_TRUE(s.StepUntilFetched());
        EXPECT_TRUE(s.LogInOrder(c.lines)) << h.log().Dump();
        EXPECT_FALSE(h.log().Contains("Remote data loaded and ready"));
        // The server offers 45 in every case, so reading 30 shows that it was not applied.
        EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), 30);
        EXPECT_FALSE(AnyRemoteKeyStored());
        // More game time passes to show that a failed fetch is neither retried nor announced
        // again.
        h.AdvanceSeconds(2.0f);
        EXPECT_EQ(s.fetchDone, 1);
    }
}

TEST(RemoteConfig, ReadinessIsCheckedEverySecondOfGameTimeFromTheFirstFrame) {
    engine::testing::Harness h;
    Services s(h);
    // A consent form keeps game time stopped from the first frame until it is answered.
    s.kit().consent.consentRegion = true;
    s.Boot();
    kit::Analytics& client = s.kit().analytics;
    // Scripted answers are used up one per check: the first gives Missing, the second Updating,
    // and the third finds the list empty and gets the client's ready status.
    client.scriptedChecks = {kit::DependencyStatus::Missing, kit::DependencyStatus::Updating};
    h.StepFrame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(client.checkCount, 1);
    // Frames go on for five seconds while the time scale is 0, so a timer on real time would have
    // checked again by now.
    h.AdvanceSeconds(5.0f);
    EXPECT_EQ(client.checkCount, 1);   // later checks wait for game time
    EXPECT_TRUE(h.log().Contains("[CloudService] Could not resolve all analytics dependencies: Missing"));
    s.kit().consent.Answer(true);
    h.StepFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Slightly more than the one-second interval, so that rounding in the summed frame steps
    // cannot leave the timer just short of it.
    h.AdvanceSeconds(1.01f);
    EXPECT_EQ(client.checkCount, 2);
    EXPECT_TRUE(h.log().Contains("[CloudService] Could not resolve all analytics dependencies: Updating"));
    EXPECT_FALSE(CloudServiceManager::Instance->IsInitialized());
    EXPECT_EQ(s.fetchDone, 0);
    h.AdvanceSeconds(1.01f);
    EXPECT_EQ(client.checkCount, 3);
    EXPECT_TRUE(CloudServiceManager::Instance->IsInitialized());
    ASSERT_TRUE(s.StepUntilFetched());
    h.AdvanceSeconds(3.0f);
    EXPECT_EQ(client.checkCount, 3);   // no checks once ready
}

// Covers the give-up limit: a client that stays unavailable is asked kMaxChecks times, and then
// the launch carries on with the table's defaults.
TEST(RemoteConfig, SixtyFailedChecksMeanNoFetchThisRun) {
    // Coarse frames keep the long wait cheap: 75 seconds take about 750 steps.
    engine::testing::Harness h({.frameStep = 0.1f});
    Services s(h);
    s.Boot();
    s.kit().analytics.status = kit::DependencyStatus::Disabled;
    // Sixty checks a second apart are over after about 60 seconds; the remaining 15 would reveal a
    // check beyond the limit.
    h.AdvanceSeconds(75.0f);
    EXPECT_EQ(s.kit().analytics.checkCount, CloudServiceManager::kMaxChecks);
    EXPECT_FLOAT_EQ(CloudServiceManager::Instance->timeInit(), 60.0f);
    EXPECT_EQ(s.kit().remoteConfig.fetchCount(), 0);
    EXPECT_EQ(s.fetchDone, 0);
    EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), 30);
}

// Checks do not wait for one another's answers, and each ready answer starts its own fetch.
TEST(RemoteConfig, TwoReadyChecksMeanTwoFetches) {
    engine::testing::Harness h;
    Services s(h);
    s.Boot();
    // The first answer comes after the second check has started.
    s.kit().analytics.checkLatencyFrames = 150;
    // With 120 frames a second, 150 frames are 1.25 s: the second check starts at about 1 s,
    // before the first answer, and the third, due at 2 s, is already stopped by it. The frame
    // limit is raised to leave room for the late second answer.
    ASSERT_TRUE(s.StepUntilFetched(2, 800)) << h.log().Dump();
    EXPECT_EQ(s.kit().analytics.checkCount, 2);
    EXPECT_EQ(s.kit().remoteConfig.fetchCount(), 2);
}

TEST(RemoteConfig, ValuesAreBoxedByTheirEntrysType) {
    engine::testing::Harness h;
    Services s(h);
    s.Boot();
    RemoteConfigControl& rc = *RemoteConfigControl::Instance;
    EXPECT_EQ(rc.GetValue(K::inter_ad_on_off), RemoteValue{true});
    // The alternative for whole numbers is int64_t, so the expected value has to be built with
    // that exact type.
    EXPECT_EQ(rc.GetValue(K::Complete_Tool_Show_Inter), RemoteValue{int64_t{2}});
    EXPECT_EQ(rc.GetValue(K::open_ad_id), RemoteValue{std::string("sim/app-open")});
    // A key that has no reader is not in the table.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rc.GetValue(K::mrec_ad_on_off)));
    EXPECT_TRUE(h.log().Contains("[RemoteConfig] No remote value mrec_ad_on_off (2)"));
    // Every key that has a reader is listed once, with its key as its name.
    std::set<K> seen;
    for (const RemoteVariableInfo& e : rc._remoteVariableInfoSO->RemoteVariableInfos()) {
        // insert() reports false for a type already seen, so a duplicate row fails and is named.
        EXPECT_TRUE(seen.insert(e.Type).second) << e.Name;
        EXPECT_EQ(e.Name, ToString(e.Type));
        // Compares addresses, not contents: the lookup map points into the asset's list, which
        // must therefore stay in place while the map is used.
        EXPECT_EQ(rc.remoteVariables().at(e.Name), &e);   // the asset's own records
    }
    // The loop above only checks rows that exist; this list catches a missing one, so a key that
    // gains a reader belongs here as well.
    for (K k : {K::open_ad_on_off, K::inter_ad_on_off, K::native_ad_on_off, K::offline_play_on_off,
                K::inter_ad_capping_time, K::open_ad_capping_time, K::time_pause_to_show_AOA, K::level_show_rate,
                K::time_refresh_collapse_banner, K::show_rate_off_country, K::collap_ad_on_off, K::collap_lifetime,
                K::open_ad_id, K::native_ad_id, K::Complete_Tool_Show_Inter, K::inter_open_id, K::inter_item_id,
                K::inter_nextlevel_id, K::inter_home_id, K::is_inter_open_on, K::is_inter_item_on,
                K::is_inter_next_level_on, K::is_inter_home_on, K::off_all_ads})
        EXPECT_TRUE(seen.count(k)) << ToString(k);
}

TEST(RemoteConfig, TheTableMayComeWithTheContentAndABadOneIsNamed) {
    struct Case {
        const char* name;
        const char* fields;
        int64_t capping;     // what the game then reads
        bool error;
    };
    // 60 differs from the built-in default of 30, so the value read tells which table was used.
    // The rejected table leaves the game on 30.
    const Case cases[] = {
        {"a table of its own",
         R"([{"Type": "inter_ad_capping_time", "TypeVariable": "LongValue", "DefaultValueLong": 60}])", 60, false},
        {"a key that is no key", R"([{"Type": "no_such_key", "TypeVariable": "LongValue"}])", 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        const std::filesystem::path content = std::filesystem::path(h.dataDir()) / "content";
        std::filesystem::create_directories(content / "data/services");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Boot() reads it.
        std::ofstream(content / Bootstrapper3rd::kRemoteTablePath)
            << R"({"format": 1, "type": "RemoteVariableInfoSO", "fields": {"_remoteVariableInfos": )" << c.fields << "}}";
        // Has to come before Boot(): the value is checked right after it, with no frame in
        // between.
        engine::Application::SetContentPath(content.string());
        Services s(h);
        s.Boot();
        EXPECT_EQ(RemoteLong(K::inter_ad_capping_time), c.capping);
        // Checked in both directions: a good table must log no error at all.
        EXPECT_EQ(h.log().Count(engine::LogLevel::Error) > 0, c.error) << h.log().Dump();
        if (c.error) {
            EXPECT_TRUE(h.log().Contains("RemoteVariableInfo.json")) << h.log().Dump();
            EXPECT_TRUE(h.log().Contains("Type")) << h.log().Dump();
        }
    }
}

}  // namespace
