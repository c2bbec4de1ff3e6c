// The persistent services: the first instance wins and outlives scene loads.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Loading/LoadingScreen.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

struct Copies {
    FeedbackServices services;
    LoadingScreen* screen = nullptr;
};

Copies Build(engine::Scene& s) {
    Copies c;
    c.services = BuildFeedbackServices(s);
    c.screen = &s.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    return c;
}

TEST(Services, FirstInstanceWinsAndLaterCopiesRemoveThemselves) {
    engine::testing::Harness h;
    Copies first = Build(h.NewScene("Boot"));
    Copies second;
    h.RegisterScene("Room", [&](engine::Scene& s) { second = Build(s); });
    engine::SceneManager::LoadScene("Room");
    engine::Ref<engine::GameObject> copies[] = {second.services.settings->gameObject(),
                                                second.services.sound->gameObject(),
                                                second.services.vibrator->gameObject(),
                                                second.screen->gameObject()};
    h.StepFrame();
    for (auto& c : copies) EXPECT_FALSE(c);
    EXPECT_EQ(SoundSettingManager::instance.get(), first.services.settings);
    EXPECT_EQ(SoundManager::instance.get(), first.services.sound);
    EXPECT_EQ(MyVibrator::instance.get(), first.services.vibrator);
    EXPECT_EQ(LoadingScreen::instance.get(), first.screen);
    EXPECT_TRUE(LoadingScreen::IsExist());

    // The first ones survived the single-mode load of "Room".
    engine::Scene& kept = h.world().persistentScene();
    EXPECT_EQ(&first.services.settings->gameObject().scene(), &kept);
    EXPECT_EQ(&first.services.sound->gameObject().scene(), &kept);
    EXPECT_EQ(&first.services.vibrator->gameObject().scene(), &kept);
    EXPECT_EQ(&first.screen->gameObject().scene(), &kept);

    // Nothing of the copies was moved out of "Room".
    int inRoom = 0, persistent = 0;
    for (auto& o : engine::SceneManager::GetActiveScene().objects()) inRoom += o->destroyPending() ? 0 : 1;
    for (auto& o : kept.objects()) persistent += o->destroyPending() ? 0 : 1;
    EXPECT_EQ(inRoom, 0);
    EXPECT_EQ(persistent, 7);   // four services and the three audio sources

    // The first sound service keeps its subscriptions.
    first.services.settings->ToggleSound();
    EXPECT_TRUE(first.services.sound->sfxSource->mute);
}

}  // namespace
