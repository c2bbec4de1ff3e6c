// The game's own scene data: both start-up roads reach the first unfinished
// level's room, and progress made there survives a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/GameCore/Helper.h"
#include "game/GameCore/LevelManager.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"
#include "game/Loading/LoadingScreen.h"
#include "game/Setting/SoundSettingManager.h"

namespace {

std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

// Frames until `done` holds, at most `frames` of them.
bool StepUntil(engine::testing::Harness& h, const std::function<bool()>& done, int frames = 2000) {
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // tested again after the loop, which lets the last permitted frame still count; it should
    // therefore have no side effects.
    for (int i = 0; i < frames && !done(); ++i) h.StepFrame();
    return done();
}

// Needed again after every Restart, as the tests below do. The scene is requested after the
// bootstrap call, and the Boot test finds it active before any frame has run.
void StartGame(const char* firstScene) {
    Bootstrapper3rd::Execute();
    engine::SceneManager::LoadScene(firstScene);
}

TEST(BootContent, BuildListStartsWithTheBootScene) {
    engine::testing::Harness h;
    ASSERT_FALSE(h.world().buildList().empty());
    EXPECT_EQ(h.world().buildList().front(), "Boot");
}

TEST(BootContent, BootSceneOpensTheRoomAndProgressSurvivesARestart) {
    engine::testing::Harness h;
    StartGame("Boot");
    ASSERT_EQ(Active(), "Boot") << h.log().Dump();
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    ASSERT_TRUE(StepUntil(h, [] { return Active() == "Level1_Room"; })) << h.log().Dump();

    ASSERT_TRUE(LoadingScreen::IsExist());
    EXPECT_FALSE(LoadingScreen::instance->Loading());
    ASSERT_TRUE(LoadingScreen::instance->canvas);
    EXPECT_FALSE(LoadingScreen::instance->canvas->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(LoadingScreen::instance->progress->fillAmount, 1.0f);
    EXPECT_TRUE(SoundSettingManager::instance);
    EXPECT_TRUE(SoundManager::instance && SoundManager::instance->sfxLoopSource);
    EXPECT_TRUE(MyVibrator::instance);
    EXPECT_TRUE(AdsManager::Instance);
    ASSERT_TRUE(LevelManager::Instance);
    // The sizes are asserted because the lines after them index the first level and its first
    // item.
    ASSERT_EQ(LevelManager::Instance->allLevels.size(), 4u);
    ASSERT_EQ(LevelManager::Instance->allLevels[0]->items.size(), 1u);
    EXPECT_EQ(LevelManager::Instance->allLevels[0]->items[0]->id, "cat");
    EXPECT_NE(engine::GameObject::FindWithTag("MainCamera"), nullptr);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    // The item's final button would do this.
    LevelManager::Instance->CompleteItem("cat");
    Helper::SetCompleteItem("cat", 2);
    // The cat is the one item of the first level, as asserted above, so completing it also
    // completes Level1_Room.
    EXPECT_TRUE(h.log().Contains("LEVEL COMPLETE: Level1_Room"));
    h.StepFrame();

    // What is read from here on must come from stored preferences. With the first level marked
    // complete, the same start now opens Level2_Room.
    h.Restart();
    EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_cat"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelComplete_Level1_Room"), 1);
    EXPECT_EQ(Helper::GetCompleteVisualSelect("cat"), 2);
    StartGame("Boot");
    ASSERT_TRUE(StepUntil(h, [] { return Active() == "Level2_Room"; })) << h.log().Dump();
}

TEST(BootContent, LoadingSceneRoadPlaysTheIntroOnceThenOpensTheRoom) {
    engine::testing::Harness h;
    StartGame("LoadingScene");
    h.StepFrame();
    auto* video = engine::GameObject::Find("IntroVideo");
    ASSERT_NE(video, nullptr) << h.log().Dump();
    // Two conditions are needed on this road, because the room being active does not by itself
    // mean that LoadingScene has been unloaded.
    ASSERT_TRUE(StepUntil(h, [] {
        return Active() == "Level1_Room" && !engine::SceneManager::GetSceneByName("LoadingScene");
    })) << h.log().Dump();
    EXPECT_EQ(engine::Prefs::GetInt("HasPlayedIntro"), 1);
    // The room's triggers may ask a loading screen to finish; one made on demand does.
    LoadingScreen::Instance().OnLoadingFinished();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    h.Restart();
    StartGame("LoadingScene");
    h.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("IntroVideo"), nullptr);   // stays hidden
    // No level was completed, so the room is still Level1_Room. The limit is 240 frames instead of
    // the default 2000, as there is no intro to sit through this time.
    ASSERT_TRUE(StepUntil(h, [] { return Active() == "Level1_Room"; }, 240)) << h.log().Dump();
}

}  // namespace
