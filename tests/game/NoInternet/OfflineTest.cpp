// The offline panel and the planned reminders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/DeviceBridge.h"
#include "engine/device/Network.h"
#include "engine/store/SaveStore.h"
#include "engine/testing/Harness.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/NoInternet/PanelNoInternet.h"
#include "game/Notifications/NotificationHelper.h"
#include "game/Notifications/NotificationManager.h"
#include "tests/game/Ads/Services.h"

namespace {

using engine::NetworkReachability;

// The kit booted with a cached offline switch, and the panel beside it.
struct Offline {
    // Declared ahead of `s` because Services is built from it: members are constructed in
    // declaration order and destroyed in reverse, so the harness is there first and goes last.
    engine::testing::Harness h;
    Services s{h};
    PanelNoInternet* panel = nullptr;
    engine::GameObject* content = nullptr;

    // The saved switch and the network state are set before the bootstrap runs and before the
    // panel exists, so the first stepped frame already sees a device that is offline with a known
    // switch value. Moving either line below the activation of `root` would let the panel wake on
    // other values. `panel` and `content` are plain pointers into the scene, usable only while
    // this struct and its harness live.
    explicit Offline(bool offlinePlay) {
        engine::SaveStore::SaveBool("RemoteVariable_offline_play_on_off", offlinePlay);
        engine::Network::SetReachability(NetworkReachability::NotReachable);
        engine::Scene& scene = h.NewScene("Boot");
        Bootstrapper3rd::Execute();
        engine::GameObject& root = scene.CreateObject("PanelNoInternet");
        root.SetActive(false);   // wired before it wakes, as a scene file would
        content = &scene.CreateObject("Content", &root.transform());
        content->SetActive(false);
        engine::Button& ok = scene.CreateObject("Ok", &content->transform()).AddComponent<engine::Button>();
        panel = &root.AddComponent<PanelNoInternet>();
        panel->_content = content;
        panel->_btnOk = &ok;
        root.SetActive(true);
    }
};

TEST(OfflinePanel, ShowsOfflineOnlyWhenTheRemoteSwitchAllows) {
    // Each pass builds a fresh rig, so the panel of the first pass can't influence the second.
    // With the switch off the device is just as offline, which makes the switch the one difference
    // between the two results.
    for (bool offlinePlay : {false, true}) {
        SCOPED_TRACE(offlinePlay);
        Offline o(offlinePlay);
        o.h.StepFrames(3);
        EXPECT_EQ(o.panel->_isShow, offlinePlay);
        EXPECT_EQ(o.content->activeSelf(), offlinePlay);
    }
}

TEST(OfflinePanel, OkOpensWifiSettingsAndTheConnectionHidesIt) {
    // Mobile data and a local network both have to count as online, so the whole round of hide and
    // show again runs once for each.
    for (NetworkReachability back :
         {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::ReachableViaLocalAreaNetwork}) {
        SCOPED_TRACE(static_cast<int>(back));
        Offline o(true);
        o.h.StepFrame();
        ASSERT_TRUE(o.panel->_isShow);
        o.panel->_btnOk->Press();
        // Expecting exactly 1 in both passes relies on the call count starting from zero with each
        // new rig.
        EXPECT_EQ(engine::DeviceBridge::Count(engine::BridgeCallKind::OpenWifiSettings), 1);
        o.h.StepFrames(3);
        EXPECT_TRUE(o.content->activeSelf()) << "stays up until the device is back online";
        engine::Network::SetReachability(back);
        o.h.StepFrame();
        EXPECT_FALSE(o.panel->_isShow);
        EXPECT_FALSE(o.content->activeSelf());
        // The panel has to go on watching the connection while its content is hidden, otherwise
        // this second drop would go unnoticed.
        engine::Network::SetReachability(NetworkReachability::NotReachable);
        o.h.StepFrame();
        EXPECT_TRUE(o.content->activeSelf()) << "shows again when the connection drops again";
    }
}

// ------------------------------------------------------------ reminders --

engine::DateTime At(const char* iso) {
    // A text that doesn't parse is reported through a non-fatal EXPECT, since the fatal ASSERT
    // macros can't be used in a function that returns a value. `t` is then returned as the parser
    // left it.
    engine::DateTime t;
    EXPECT_TRUE(engine::DateTime::TryParseIso8601(iso, t)) << iso;
    return t;
}

// The manager starts with an empty config. Planning happens in the first stepped frame, so a test
// sets the clock and the texts before it calls StepFrame.
struct Reminders : ::testing::Test {
    engine::testing::Harness h;
    NotificationHelper* helper = nullptr;
    NotificationManager* manager = nullptr;

    void SetUp() override {
        engine::Scene& scene = h.NewScene("Room");
        helper = &scene.CreateObject("NotificationHelper").AddComponent<NotificationHelper>();
        manager = &scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
        manager->_data = std::make_shared<NotificationConfig>();
    }
    // The clock is static and outlives the fixture, so without the reset a pinned time and offset
    // would leak into whichever test runs next.
    void TearDown() override { engine::Clock::Reset(); }
};

TEST_F(Reminders, ThirtyDaysAroundTheStartHourInLocalTime) {
    // 23:30 local on 10 March, seven hours ahead of UTC.
    engine::Clock::Set(At("2027-03-10T16:30:00.000Z"));
    // The offset decides the start hour: 16:30 UTC becomes 23:30, so the plan is built around 23
    // and not around 16.
    engine::Clock::SetLocalOffsetMinutes(7 * 60);
    manager->_data->_notiContents = {{"A", "first"}, {"B", "second"}, {"C", "third"}};
    h.StepFrame();
    ASSERT_EQ(helper->planned.size(), 30u) << h.log().Dump();
    // Local fire times as hours after the start (23:30 on day 0).
    const double expectedHours[] = {24.5, 46.5, 73.5, 93.5, 120.5, 142.5};   // day 2 00:00, day 2 22:00, day 4 01:00, ...
    // The fire hour swings around the start hour, 23, in the order +1, -1, +2, -2 and then begins
    // again. Day 1 at hour 24 is 24.5 h after the start, day 2 at hour 22 is 46.5 h, day 3 at hour
    // 25 is 73.5 h and day 4 at hour 21 is 93.5 h. Six values are enough to show the cycle
    // restarting.
    for (size_t i = 0; i < std::size(expectedHours); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(helper->planned[i].delaySeconds, expectedHours[i] * 3600.0, 1.0);
    }
    // Index 29 falls on the -1 step like indices 1 and 5: 720 - 2 + 0.5 = 718.5 hours.
    EXPECT_NEAR(helper->planned[29].delaySeconds, (30 * 24 - 2 + 0.5) * 3600.0, 1.0);   // day 31 22:00
    for (const PlannedNotification& n : helper->planned) {
        // The custom data carries the index of the chosen text. The test doesn't expect a
        // particular choice, only that title and text come from the same entry, and the fatal
        // range checks stop it before a bad index reaches the vector.
        const int index = std::stoi(n.customData);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(n.title, manager->_data->_notiContents[static_cast<size_t>(index)].Tittle);
        EXPECT_EQ(n.text, manager->_data->_notiContents[static_cast<size_t>(index)].Des);
    }
}

// An empty text list doesn't end the planning loop: each of the 30 days still logs its planning
// line and then one error.
TEST_F(Reminders, NoTextsPlansNothingAndLogsEachDay) {
    h.StepFrame();
    EXPECT_TRUE(helper->planned.empty());
    EXPECT_EQ(h.log().Count("NotificationManager: planning the notification for"), 30);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 30);
}

TEST_F(Reminders, GetFireTimeSpillsIntoNeighbouringDays) {
    engine::Clock::Set(At("2027-03-10T09:15:00.000Z"));
    engine::Clock::SetLocalOffsetMinutes(0);
    struct Case {
        int day, hour;
        const char* expected;
    };
    // An hour outside 0 to 23 moves the date: hour 24 of day 1 is midnight of day 2, and hour -1
    // is 23:00 on the start day. Thirty days after 10 March is 9 April. The 15 minutes of the
    // current time don't carry over.
    const Case cases[] = {{1, 10, "2027-03-11T10:00:00.000Z"},
                          {1, 24, "2027-03-12T00:00:00.000Z"},
                          {1, -1, "2027-03-10T23:00:00.000Z"},
                          {30, 22, "2027-04-09T22:00:00.000Z"}};
    for (const Case& c : cases)
        EXPECT_EQ(NotificationManager::GetFireTime(c.day, c.hour).ToIso8601(), c.expected) << c.day << " " << c.hour;
}

TEST(ReminderOpen, ReportedOnceTheServicesAreReady) {
    for (const char* openedWith : {"", "2"}) {
        SCOPED_TRACE(openedWith);
        engine::testing::Harness h;
        Services s(h);
        // Holds the services back for a few frames, so the check after the first frame really runs
        // before they are ready.
        s.kit().analytics.checkLatencyFrames = 5;
        engine::GameObject& kitObject = s.Boot();
        NotificationHelper& helper = kitObject.AddComponent<NotificationHelper>();
        helper.launchCustomData = openedWith;
        NotificationManager& manager = kitObject.AddComponent<NotificationManager>();
        manager._data = std::make_shared<NotificationConfig>();
        manager._data->_notiContents = {{"A", "a"}};
        h.StepFrame();
        EXPECT_TRUE(s.kit().analytics.EventsNamed("open_game_by_").empty()) << "not before the client is ready";
        // Waits for readiness but gives up after 20 frames, so a service that never starts fails
        // the checks below instead of hanging the test. The extra frame after the loop gives the
        // manager a turn once the services are up.
        for (int i = 0; i < 20 && !CloudServiceManager::Instance->IsInitialized(); ++i) h.StepFrame();
        h.StepFrame();
        const auto sent = s.kit().analytics.EventsNamed("open_game_by_");
        if (*openedWith == '\0') {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            const std::vector<kit::EventParam> expected = {{"notice_", std::string(openedWith)}};
            EXPECT_EQ(sent[0].params, expected);
        }
    }
}

}  // namespace
