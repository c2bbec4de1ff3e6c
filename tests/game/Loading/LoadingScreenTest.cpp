// The boot road: the launcher hands the first unfinished level to the
// persistent loading screen, whose bar runs on real time and which shows the
// start-up interstitial if one becomes available while the bar fills.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "tests/game/Ads/FakeAdmob.h"
#include "tests/game/Loading/BootScene.h"

namespace {

// Eighths of a second: bar fills and load times land on whole frames.
constexpr float kStep = 0.125f;

class Boot : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = kStep}};
    void SetUp() override {
        Bootstrapper3rd::Execute();
        for (const char* name : {"Room", "Hall"})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(std::string(name) + "Marker"); });
    }
    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
};

struct BarCase {
    const char* name;
    int minLoadTime;
    float timeScale;
    float loadSeconds;   // real time until the load is ready (0.9)
    int framesShown;     // the canvas is still up after this many frames
    int framesToRoom;    // ... and gone, with the room active, after this many
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

class BarPhase : public Boot, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarPhase, ActivatesAfterTheBarAndTheLoad) {
    const BarCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    h.world().simulatedLoadSeconds = c.loadSeconds;
    FakeAdmob& ads = FakeAdmob::Install();   // never has an ad
    BootScene b = BuildBoot(h.NewScene("Boot"), {"Room", "Hall"}, c.minLoadTime);

    h.StepFrame();
    EXPECT_TRUE(b.screen->Loading());
    EXPECT_TRUE(b.canvasObject->activeSelf());
    if (c.minLoadTime > 0) {
        h.AdvanceSeconds(c.minLoadTime / 2.0f - kStep);
        EXPECT_FLOAT_EQ(b.bar->fillAmount, 0.5f);
    }
    h.StepFrames(c.framesShown - engine::Time::frameCount());
    EXPECT_TRUE(b.canvasObject->activeSelf());
    EXPECT_EQ(Active(), "Boot");

    h.StepFrames(c.framesToRoom - c.framesShown);
    EXPECT_FALSE(b.canvasObject->activeSelf());
    EXPECT_FALSE(b.screen->Loading());
    EXPECT_EQ(Active(), "Room");
    EXPECT_NE(engine::GameObject::Find("RoomMarker"), nullptr);
    EXPECT_EQ(LoadingScreen::instance.get(), b.screen);   // survived the load
    if (c.minLoadTime > 0) {
        EXPECT_FLOAT_EQ(b.bar->fillAmount, 1.0f);
        // Asked on every frame of the bar, for the start-up placement.
        EXPECT_EQ(ads.asked.size(), static_cast<size_t>(c.minLoadTime / kStep));
        for (auto p : ads.asked) EXPECT_EQ(p, InterPlacementID::Inter_Open);
    } else {
        EXPECT_TRUE(ads.asked.empty());
    }
}

// Frame 1 starts the load; with the bar, frame 16 (2 s) fills it, and the
// frame after lets the scene in once the load is ready.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarPhase,
    ::testing::Values(BarCase{"TwoSeconds", 2, 1.0f, 0.0f, 16, 17},
                      BarCase{"GameTimeStopped", 2, 0.0f, 0.0f, 16, 17},
                      BarCase{"SlowLoadHoldsAfterTheBar", 2, 1.0f, 3.0f, 24, 26},
                      BarCase{"NoBar", 0, 1.0f, 0.0f, 1, 2},
                      BarCase{"NoBarSlowLoad", 0, 0.0f, 1.0f, 8, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boot, InterstitialAvailableMidBarIsShownAndItsCloseLetsTheSceneIn) {
    FakeAdmob& ads = FakeAdmob::Install();
    ads.availableAt = 0.5f;
    BootScene b = BuildBoot(h.NewScene("Boot"), {"Room"}, 2);

    h.AdvanceSeconds(0.5f);
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0], InterPlacementID::Inter_Open);
    EXPECT_FLOAT_EQ(ads.shownAt[0], 0.5f);

    // The ad stays up past the bar's end: the loader waits for it alone.
    h.AdvanceSeconds(3.0f);
    EXPECT_TRUE(b.canvasObject->activeSelf());
    EXPECT_EQ(Active(), "Boot");
    EXPECT_FLOAT_EQ(b.bar->fillAmount, 0.25f);
    EXPECT_EQ(ads.asked.size(), 4u);

    ads.Close();
    h.StepFrame();
    EXPECT_FALSE(b.canvasObject->activeSelf());
    EXPECT_EQ(Active(), "Room");
    EXPECT_EQ(ads.shown.size(), 1u);
}

TEST_F(Boot, AdClosingAtOnceStillLetsTheSceneIn) {
    // An ad that fails to open: its callback runs inside the show call.
    struct Showable : FakeAdmob {
        void ShowInterstitial(InterPlacementID p, std::function<void()> cb) override {
            FakeAdmob::ShowInterstitial(p, std::move(cb));
            Close();
        }
    };
    Showable& ads = engine::World::Current().persistentScene().CreateObject("Ads").AddComponent<Showable>();
    ads.availableAt = 0.0f;
    BootScene b = BuildBoot(h.NewScene("Boot"), {"Room"}, 2);
    h.StepFrames(2);
    EXPECT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(Active(), "Room");
    EXPECT_FALSE(b.canvasObject->activeSelf());
}

TEST_F(Boot, SecondLoadWhileLoadingIsIgnored) {
    BootScene b = BuildBoot(h.NewScene("Boot"), {"Room"}, 2);
    h.StepFrames(4);
    b.screen->LoadScene("Hall", InterPlacementID::Inter_Home, 0.0f);
    EXPECT_FLOAT_EQ(b.screen->minLoadTime, 2.0f);
    h.AdvanceSeconds(3.0f);
    EXPECT_EQ(Active(), "Room");
    EXPECT_EQ(engine::GameObject::Find("HallMarker"), nullptr);

    // Once idle, the screen loads again.
    b.screen->LoadScene("Hall", InterPlacementID::Inter_Home, 0.0f);
    EXPECT_TRUE(b.screen->Loading());
    h.StepFrames(3);
    EXPECT_EQ(Active(), "Hall");
    EXPECT_FALSE(b.canvasObject->activeSelf());
}

TEST_F(Boot, LauncherSetsTheFrameRateAndOpensTheFirstUnfinishedLevel) {
    engine::Prefs::SetInt("LevelComplete_Room", 1);
    BuildBoot(h.NewScene("Boot"), {"Room", "Hall"}, 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    h.StepFrames(3);
    EXPECT_EQ(Active(), "Hall");
}

TEST_F(Boot, EveryLevelCompleteOpensTheLastRoom) {
    engine::Prefs::SetInt("LevelComplete_Room", 1);
    engine::Prefs::SetInt("LevelComplete_Hall", 1);
    BuildBoot(h.NewScene("Boot"), {"Room", "Hall"}, 0);
    h.StepFrames(3);
    EXPECT_EQ(Active(), "Hall");
    EXPECT_TRUE(h.log().Contains("[LevelManager] Every level is complete: opening the last room, Hall"));
}

TEST_F(Boot, MissingSceneEndsTheLoadWithAnError) {
    BootScene b = BuildBoot(h.NewScene("Boot"), {"Nowhere"}, 1);
    h.StepFrames(2);
    EXPECT_TRUE(h.log().Contains("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_FALSE(b.screen->Loading());
    EXPECT_FALSE(b.canvasObject->activeSelf());
}

TEST(LoadingScreenInstance, MadeOnDemandWithoutCanvasHidesNothing) {
    engine::testing::Harness h;
    h.NewScene("Room");
    EXPECT_FALSE(LoadingScreen::IsExist());
    LoadingScreen& made = LoadingScreen::Instance();
    EXPECT_TRUE(LoadingScreen::IsExist());
    EXPECT_EQ(&LoadingScreen::Instance(), &made);
    EXPECT_EQ(&made.gameObject().scene(), &h.world().persistentScene());
    made.OnLoadingFinished();
    h.StepFrame();
    EXPECT_FALSE(made.Loading());
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

TEST(LoadingScreenInstance, FindsOneAlreadyInTheScene) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Boot");
    s.BeginLoad();
    LoadingScreen& placed = s.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    s.EndLoad();
    LoadingScreen::instance.reset();   // as if asked before it registered
    EXPECT_EQ(&LoadingScreen::Instance(), &placed);
}

}  // namespace
