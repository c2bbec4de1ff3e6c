// The kit's analytics: user properties at the ready signal, the ad event, the loggers.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SaveStore.h"
#include "engine/testing/Harness.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/Analytics/AnalyticsManager.h"
#include "tests/game/Ads/Services.h"

namespace {

// A bad literal fails the calling test but does not stop it; the caller then gets a default
// DateTime.
engine::DateTime At(const char* iso) {
    engine::DateTime t;
    EXPECT_TRUE(engine::DateTime::TryParseIso8601(iso, t)) << iso;
    return t;
}

// Seeds the store as an earlier launch would have left it, fixes the clock, boots, and compares
// what is sent at the ready signal and what is written back.
TEST(Analytics, UserPropertiesOfALaunch) {
    const char* now = "2027-02-05T12:00:00.000Z";
    struct Case {
        const char* name;
        std::optional<const char*> last, first;
        // An empty optional means that the key is not in the store at all, which is not the same
        // as a stored 0.
        std::optional<int> days, highLevel;
        const char* level;
        const char* retent;
        const char* daysSent;
        // Empty means that the key must still be absent after the launch.
        std::optional<int> daysStored;
    };
    // A new day adds one to the count, 4 to 5, and a missing count is taken as 1, giving 2. The
    // same day number a month apart leaves the count alone and gives retention 0. The level sent
    // is high_level plus one: 6 gives "7", and no entry gives "1".
    const Case cases[] = {
        {"first launch", {}, {}, {}, {}, "1", "0", "1", {}},
        {"a later day", "2027-02-04T23:00:00.000Z", {}, 4, {}, "1", "0", "5", 5},
        {"a later day, no count yet", "2027-02-01T08:00:00.000Z", {}, {}, {}, "1", "0", "2", 2},
        {"the same day", "2027-02-05T01:00:00.000Z", {}, 4, {}, "1", "0", "4", 4},
        {"the same day of the next month", "2027-01-05T12:00:00.000Z", {}, 4, {}, "1", "0", "4", 4},
        {"three and a half days since the first", "2027-02-05T01:00:00.000Z", "2027-02-02T00:00:00.000Z", 2, 6, "7",
         "3", "2", 2},
        {"first launch a month ago to the day", "2027-02-05T01:00:00.000Z", "2027-01-05T00:00:00.000Z", 9, {}, "1",
         "0", "9", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::Clock::Set(At(now));
        // Pins the day boundary: at an offset of one hour, 23:00 UTC on the 4th would already be
        // the 5th in local time.
        engine::Clock::SetLocalOffsetMinutes(0);
        // The seeds must be in the store before the ready signal, when they are read and
        // lastTimePlay is overwritten.
        if (c.last) engine::SaveStore::SaveDateTime("lastTimePlay", At(*c.last));
        if (c.first) engine::SaveStore::SaveDateTime("firstTimePlay", At(*c.first));
        if (c.days) engine::SaveStore::SaveInt("days_played", *c.days);
        if (c.highLevel) engine::SaveStore::SaveInt("high_level", *c.highLevel);
        Services s(h);
        s.Boot();
        for (int i = 0; i < 10 && !CloudServiceManager::Instance->IsInitialized(); ++i) h.StepFrame();
        const auto& set = s.kit().analytics.userPropertyLog;
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"level", c.level}, {"retent_type", c.retent}, {"days_played", c.daysSent}};
        // Compares the whole log, so the order of the properties and the absence of extra ones
        // count too.
        EXPECT_EQ(set, expected);
        EXPECT_TRUE(h.log().Contains(std::string("SetUserproperties:days_played-") + c.daysSent));
        EXPECT_EQ(engine::SaveStore::LoadDateTime("lastTimePlay"), At(now));
        // A first launch sends a count of "1" without storing it.
        EXPECT_EQ(engine::SaveStore::HasKey("days_played"), c.daysStored.has_value());
        if (c.daysStored) {
            EXPECT_EQ(engine::SaveStore::LoadInt("days_played"), *c.daysStored);
        }
        // The clock is set through static calls, so the fixed time would otherwise outlast this
        // case.
        engine::Clock::Reset();
    }
}

TEST(Analytics, TheAdEventCarriesWhatItWasGiven) {
    engine::testing::Harness h;
    Services s(h);
    s.Boot();
    using P = std::vector<kit::EventParam>;
    struct Case {
        const char* placement;
        const char* error;
        P params;
    };
    // An error without a placement drops both parameters, while an empty placement with no error
    // is still sent as an empty string.
    const Case cases[] = {
        {"Enter Level", "", {{"placement", std::string("Enter Level")}, {"error", std::string("")}}},
        {"Back_Home", "oops", {{"placement", std::string("Back_Home")}, {"error", std::string("oops")}}},
        {"", "oops", {}},
        {"", "", {{"placement", std::string("")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + "/" + c.error);
        AnalyticsManager::Instance->LogAdsEvent("inters_passed_capping_time", c.placement, c.error);
        // All cases share one client, so events pile up and the newest is the one to compare.
        const auto& events = s.kit().analytics.events;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, "inters_passed_capping_time");
        EXPECT_EQ(events.back().params, c.params);
    }
}

TEST(Analytics, LoggersSendTheirEventsAndAFailureOnlyLogs) {
    engine::testing::Harness h;
    Services s(h);
    s.Boot();
    // No frame has run since Boot(), so the loggers send without waiting for the ready signal.
    AnalyticsManager& a = *AnalyticsManager::Instance;
    a.LogLevelFailEvent("3", "2");
    a.LogLevelStartNoParamEvent();
    a.LogSpendVirtualCurrencyEvent("coin", "10", "hat");
    a.LogEventCheckPoint("5");
    a.LogEvent("tap", "what", "cat");
    // A reference to the live list, so the size check after the bad calls sees anything they add.
    const auto& e = s.kit().analytics.events;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].name, "level_fail");
    EXPECT_EQ(e[0].params, (std::vector<kit::EventParam>{{"level", std::string("3")}, {"failcount", std::string("2")}}));
    EXPECT_EQ(e[1].name, "level_start");
    EXPECT_TRUE(e[1].params.empty());
    EXPECT_EQ(e[2].params[2], (kit::EventParam{"item_name", std::string("hat")}));
    // The checkpoint number becomes part of the event's name and is not a parameter.
    EXPECT_EQ(e[3].name, "check_point5");
    EXPECT_EQ(e[4].params, (std::vector<kit::EventParam>{{"what", std::string("cat")}}));

    // An empty event name, parameter name or property name each costs one error line and sends
    // nothing: three calls, three errors, still five events.
    a.LogEvent("");
    a.LogEvent("tap", "", "x");
    a.SetUserproperties("", "x");
    EXPECT_EQ(e.size(), 5u);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(h.log().Contains("[AnalyticsManager] analytics event without a name"));
}

}  // namespace
