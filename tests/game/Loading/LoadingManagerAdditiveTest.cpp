// The loading scene's road: intro video on the first launch (skippable
// after a delay), then the first unfinished level loaded additively, a fade
// over to it and the loading scene unloaded.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/Loading/LoadingManager_Additive.h"
#include "tests/game/Loading/BootScene.h"

namespace {

// 1/40 s frames: every delay and fade of the loader is a whole number of frames.
constexpr float kStep = 0.025f;
constexpr float kVideoLength = 3.0f;

struct LoadingSceneRefs {
    engine::Ref<LoadingManager_Additive> loader;
    engine::Ref<engine::GameObject> video, skip;
    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<engine::CanvasGroup> videoGroup;
    engine::Ref<engine::Image> cover;
};

class LoadingSceneRoad : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = kStep}};
    bool playOnFirstLaunch = true;
    LoadingSceneRefs r;

    void SetUp() override { Register(); }
    void Register() {
        Bootstrapper3rd::Execute();
        h.RegisterScene("Room", [](engine::Scene& s) { s.CreateObject("RoomMarker"); });
        h.RegisterScene("LoadingScene", [this](engine::Scene& s) { Build(s); });
    }
    void Build(engine::Scene& s) {
        s.CreateObject("LevelManager").AddComponent<LevelManager>().allLevels = LevelList({"Room"});
        engine::GameObject& video = s.CreateObject("IntroVideo");
        video.SetActive(false);
        r.video = video;
        r.videoGroup = video.AddComponent<engine::CanvasGroup>();
        r.player = video.AddComponent<engine::VideoPlayer>();
        r.player->playOnAwake = false;
        r.player->clip = engine::VideoClip::Make("intro", kVideoLength);
        engine::GameObject& skip = s.CreateObject("SkipButton");
        skip.SetActive(false);
        r.skip = skip;
        engine::Button& button = skip.AddComponent<engine::Button>();
        r.cover = s.CreateObject("Cover").AddComponent<engine::Image>();
        r.cover->color = engine::Color(0, 0, 0, 0);
        LoadingManager_Additive& l = s.CreateObject("Loader").AddComponent<LoadingManager_Additive>();
        l.videoPlayerObject = video;
        l.introVideo = r.player;
        l.skipButton = button;
        l.fadeImage = r.cover;
        l.playOnFirstLaunch = playOnFirstLaunch;
        r.loader = l;
    }
    void Launch() {
        engine::SceneManager::LoadScene("LoadingScene");
        h.StepFrame();
    }
    float Now() const { return engine::Time::time(); }
    void RunTo(float t) {
        while (Now() + 1e-4f < t) h.StepFrame();
    }
    // Steps until `done` holds (at most `limit` seconds); returns the game time then.
    float RunUntil(const std::function<bool()>& done, float limit = 10.0f) {
        const float end = Now() + limit;
        while (!done() && Now() < end) h.StepFrame();
        EXPECT_TRUE(done()) << "not reached by " << Now();
        return Now();
    }
    static bool RoomLoaded() { return engine::SceneManager::GetSceneByName("Room") != nullptr; }
    static bool RoomActive() { return engine::SceneManager::GetActiveScene().name() == "Room"; }
    static bool LoadingSceneGone() { return engine::SceneManager::GetSceneByName("LoadingScene") == nullptr; }
};

TEST_F(LoadingSceneRoad, SkipFadesTheVideoOutAndTheCoverInBeforeLoading) {
    Launch();
    EXPECT_TRUE(r.player->isPlaying());
    EXPECT_TRUE(r.video->activeSelf());
    EXPECT_EQ(r.loader->videoCanvas.get(), r.videoGroup.get());
    RunTo(2.0f);   // the skip button waits 2 s of game time from the first frame (0.025)
    EXPECT_FALSE(r.skip->activeSelf());
    EXPECT_FLOAT_EQ(r.cover->color.a, 0.0f);   // faded out as the intro began
    h.StepFrame();
    ASSERT_TRUE(r.skip->activeSelf());

    const float pressed = Now();
    r.skip->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(engine::Prefs::GetInt("HasPlayedIntro"), 1);
    RunTo(pressed + 0.375f);
    EXPECT_TRUE(r.video->activeSelf());
    EXPECT_GT(r.videoGroup->alpha, 0.0f);
    EXPECT_LT(r.videoGroup->alpha, 1.0f);
    RunTo(pressed + 0.4f);
    EXPECT_FALSE(r.video->activeSelf());
    EXPECT_FALSE(r.player->isPlaying());
    EXPECT_FLOAT_EQ(r.videoGroup->alpha, 0.0f);
    EXPECT_LT(r.cover->color.a, 1.0f);

    const float loaded = RunUntil(RoomLoaded);
    EXPECT_GE(loaded, pressed + 0.9f - 1e-4f);   // 0.4 s video fade, 0.5 s cover fade
    EXPECT_LE(loaded, pressed + 1.0f);
    EXPECT_FLOAT_EQ(r.cover->color.a, 1.0f);
    EXPECT_TRUE(h.log().Contains("Room"));
    const float active = RunUntil(RoomActive);
    EXPECT_NEAR(active - loaded, 0.2f, 0.06f);
    const float gone = RunUntil(LoadingSceneGone);
    EXPECT_GE(gone - active, 0.5f - 1e-4f);
    EXPECT_LE(gone - active, 0.6f);
    EXPECT_TRUE(RoomActive());
    EXPECT_FALSE(r.loader);
}

TEST_F(LoadingSceneRoad, VideoEndLoadsAtOnceWithoutFading) {
    Launch();
    RunUntil([&] { return !r.player->isPlaying(); });
    // The end starts the load directly: nothing is hidden or covered first.
    EXPECT_TRUE(r.video->activeSelf());
    EXPECT_FLOAT_EQ(r.cover->color.a, 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("HasPlayedIntro"), 1);
    const float ended = Now();
    r.skip->GetComponent<engine::Button>()->Press();   // too late: ignored
    const float loaded = RunUntil(RoomLoaded);
    EXPECT_LE(loaded - ended, 2 * kStep + 1e-4f);
    EXPECT_TRUE(r.video->activeSelf());
    RunUntil(LoadingSceneGone);
    EXPECT_TRUE(RoomActive());
}

struct FirstLaunchCase {
    const char* name;
    bool skip;   // else the video is left to end
    friend void PrintTo(const FirstLaunchCase& c, std::ostream* os) { *os << c.name; }
};

class IntroRemembered : public LoadingSceneRoad, public ::testing::WithParamInterface<FirstLaunchCase> {};

TEST_P(IntroRemembered, NextLaunchGoesStraightToTheLoad) {
    Launch();
    if (GetParam().skip) {
        RunUntil([&] { return r.skip->activeSelf(); });
        r.skip->GetComponent<engine::Button>()->Press();
    } else {
        RunUntil([&] { return !r.player->isPlaying(); });
    }
    // After the press no frame has ended: the key must already be on disk.
    h.Restart();
    EXPECT_EQ(engine::Prefs::GetInt("HasPlayedIntro"), 1);

    Register();
    Launch();
    EXPECT_FALSE(r.player->isPlaying());
    EXPECT_FALSE(r.skip->activeSelf());
    EXPECT_FLOAT_EQ(r.cover->color.a, 1.0f);   // the cover stays up until the room is in
    RunUntil(RoomLoaded, 0.1f);
    RunUntil(LoadingSceneGone);
    EXPECT_TRUE(RoomActive());
}

INSTANTIATE_TEST_SUITE_P(Ways, IntroRemembered,
                         ::testing::Values(FirstLaunchCase{"Skipped", true}, FirstLaunchCase{"Ended", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingSceneRoad, NoIntroWhenNotWantedAndNothingRemembered) {
    playOnFirstLaunch = false;
    Launch();
    EXPECT_FALSE(r.player->isPlaying());
    EXPECT_FALSE(r.skip->activeSelf());
    RunUntil(LoadingSceneGone);
    EXPECT_TRUE(RoomActive());
    h.StepFrame();
    h.Restart();
    EXPECT_FALSE(engine::Prefs::HasKey("HasPlayedIntro"));
}

}  // namespace
