#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/Network.h"
#include "engine/device/Vibration.h"
#include "engine/testing/Harness.h"

namespace {

// Vibrates from its own routine, as the game's vibration service does.
struct Buzzer : engine::Component {
    engine::Routine Pattern() {
        engine::Vibration::Vibrate();
        co_await engine::WaitSeconds{0.25f};
        engine::Vibration::Vibrate(50);
    }
    void Start() override { StartRoutine(Pattern()); }
};

TEST(Vibration, PulsesAreRecordedWithTheirTimes) {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    h.NewScene("S");
    engine::Time::SetTimeScale(0.5f);
    engine::CreateObject("Buzzer").AddComponent<Buzzer>();
    h.StepFrames(10);
    const auto& p = h.vibration().Pulses();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].milliseconds, engine::Vibration::kDefaultMilliseconds);
    EXPECT_EQ(p[0].frame, 1);
    EXPECT_FLOAT_EQ(p[0].unscaledTime, 0.125f);
    EXPECT_EQ(p[1].milliseconds, 50);
    // 0.25 s of game time at half speed: four frames later.
    EXPECT_EQ(p[1].frame, 5);
    EXPECT_FLOAT_EQ(p[1].time - p[0].time, 0.25f);
    EXPECT_EQ(h.vibration().Times(), (std::vector<float>{p[0].time, p[1].time}));

    h.Restart();
    EXPECT_EQ(h.vibration().Count(), 0);
}

TEST(Network, ReachabilityIsLocalUntilSet) {
    engine::testing::Harness h;
    EXPECT_EQ(engine::Network::reachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Network::reachability(), engine::NetworkReachability::NotReachable);
    h.Restart();
    EXPECT_EQ(engine::Network::reachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(DeviceBridge, CallsAreLoggedRecordedAndShown) {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    std::vector<std::string> shown;
    engine::DeviceSystem::Get().bridgeCalled.Add([&](const engine::BridgeCall& c) { shown.push_back(c.text); });
    h.StepFrames(2);
    engine::DeviceBridge::OpenWifiSettings();
    engine::DeviceBridge::ShowToast("No internet");
    const auto& calls = engine::DeviceBridge::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::BridgeCallKind::OpenWifiSettings);
    EXPECT_EQ(calls[0].frame, 2);
    EXPECT_EQ(calls[1].text, "No internet");
    EXPECT_EQ(engine::DeviceBridge::Count(engine::BridgeCallKind::ShowToast), 1);
    EXPECT_TRUE(h.log().Contains("Wi-Fi settings"));
    EXPECT_TRUE(h.log().Contains("toast \"No internet\""));
    EXPECT_EQ(shown, (std::vector<std::string>{"", "No internet"}));
}

}  // namespace
