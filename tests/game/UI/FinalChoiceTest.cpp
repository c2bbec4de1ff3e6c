// The end of an item scene: the finished-look buttons store the look,
// complete the item (FinalButton only) and go back to the room, which then
// shows that look.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/SelectLevel/RoomItem.h"
#include "game/UI/FinalButton.h"
#include "game/UI/LoadSceneTestButton.h"
#include "game/UI/SelectionMenuFinal.h"
#include "tests/game/SelectLevel/RoomRig.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// RoomA holds the lamp (restored earlier in this process) and the sofa.
class ItemSceneEnd : public ::testing::Test {
protected:
    // Declared before services, so it is built first and destroyed last.
    engine::testing::Harness h;
    roomtest::Services services;
    // These pointers are filled by the scene builders registered in Open. final and menu are set
    // once the Sofa scene is built, while sofaLook2 stays null until the game goes back to RoomA.
    FinalButton* final = nullptr;
    SelectionMenuFinal* menu = nullptr;
    GameObject* sofaLook2 = nullptr;

    void Open(bool heldAds = true) {
        services = roomtest::BootServices(h, {roomtest::Level("RoomA", {"lamp", "sofa"})}, heldAds);
        // With the lamp done, the sofa is the only item left in RoomA, so completing it also
        // completes the level. ExpectCompletedWithLook2 relies on this when it checks
        // LevelComplete_RoomA.
        LevelManager::Instance->CompleteItem("lamp");
        std::shared_ptr<ItemData> sofa = LevelManager::Instance->allLevels[0]->items[1];
        h.RegisterScene("RoomA", [this, sofa](engine::Scene& s) {
            RoomItem& item = s.CreateObject("SofaItem").AddComponent<RoomItem>();
            item.ItemData = sofa;
            for (int i = 0; i < 3; ++i) item._visual.push_back(s.CreateObject("Look" + std::to_string(i + 1)));
            // The looks start hidden, so an active look later proves that the room switched it on
            // from the stored choice.
            for (auto& v : item._visual) v->SetActive(false);
            // Looks count from 1 and the vector from 0: a stored index of 2 means _visual[1], the
            // object named Look2.
            sofaLook2 = item._visual[1].get();
        });
        h.RegisterScene("Sofa", [this](engine::Scene& s) {
            final = &s.CreateObject("Final2").AddComponent<FinalButton>();
            final->id = "sofa";
            final->index = 2;
            final->backTo = "RoomA";
            menu = &s.CreateObject("Menu3").AddComponent<SelectionMenuFinal>();
            menu->id = "sofa";
            menu->index = 3;
            menu->NameBackScene = "RoomA";
        });
        engine::SceneManager::LoadScene("Sofa");
        // The step builds the Sofa scene, so final and menu can be used afterwards. Clearing the
        // log then ensures that a line found later was written by the action under test.
        h.StepFrame();
        h.log().Clear();
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    // Checks for the keys themselves, so even a stored 0 would count as a save. The active scene
    // must also still be the item scene.
    void ExpectNothingSaved() {
        EXPECT_FALSE(Prefs::HasKey("ItemComplete_sofa"));
        EXPECT_FALSE(Prefs::HasKey("Item_sofa"));
        EXPECT_FALSE(Prefs::HasKey("LevelComplete_RoomA"));
        EXPECT_EQ(Active(), "Sofa");
    }
    void ExpectCompletedWithLook2() {
        EXPECT_EQ(Prefs::GetInt("ItemComplete_sofa", 0), 1);
        EXPECT_EQ(Prefs::GetInt("Item_sofa", 0), 2);
        EXPECT_EQ(Prefs::GetInt("LevelComplete_RoomA", 0), 1);
        EXPECT_TRUE(h.log().Contains("LEVEL COMPLETE: RoomA"));
        EXPECT_EQ(Active(), "RoomA");
        // Stops this helper before the dereference below if RoomA was never built.
        ASSERT_NE(sofaLook2, nullptr);
        EXPECT_TRUE(sofaLook2->activeSelf());
    }
};

TEST_F(ItemSceneEnd, FreeChoiceCompletesStoresAndGoesBackToTheRoom) {
    Open();
    final->OnSelect();
    h.StepFrame();
    ExpectCompletedWithLook2();
    EXPECT_EQ(h.audio().Count("click"), 1);
    EXPECT_GE(h.vibration().Count(), 1);
    EXPECT_EQ(services.ads->rewardedShown, 0);
}

TEST_F(ItemSceneEnd, AdChoiceWaitsForTheRewardAndCanBeRetried) {
    Open();
    final->isAdsOption = true;
    final->OnSelect();
    // No frame is stepped between the tap and this check: the ad opens within OnSelect itself.
    ASSERT_TRUE(services.ads->rewardedOpen());
    h.StepFrames(5);
    ExpectNothingSaved();

    // Left before the reward: the item scene stays as it was.
    services.ads->LeaveRewarded();
    h.StepFrames(5);
    ExpectNothingSaved();

    final->OnSelect();
    // The count covers both showings, the abandoned one and the retry, so the second tap did open
    // a new ad.
    EXPECT_EQ(services.ads->rewardedShown, 2);
    services.ads->EarnReward();
    h.StepFrame();
    ExpectCompletedWithLook2();
}

TEST_F(ItemSceneEnd, AdChoiceWithNoRewardedAdReadyGivesNothing) {
    Open(false);
    final->isAdsOption = true;
    final->OnSelect();
    h.StepFrames(5);
    ExpectNothingSaved();
    EXPECT_TRUE(h.log().Contains("Rewarded ad is not ready yet."));
}

TEST_F(ItemSceneEnd, ChoosingAgainForAFinishedItemOverwritesTheLook) {
    Open();
    // Written straight to the prefs, bypassing CompleteItem, so LevelComplete_RoomA is still
    // unset. The choice has to replace look 1 with 2 and still finish the level.
    Prefs::SetInt("ItemComplete_sofa", 1);
    Prefs::SetInt("Item_sofa", 1);
    final->OnSelect();
    h.StepFrame();
    ExpectCompletedWithLook2();
}

TEST_F(ItemSceneEnd, SelectionMenuStoresTheLookOnly) {
    Open();
    engine::PointerEventData press;
    menu->OnPointerDown(press);
    h.StepFrame();
    EXPECT_EQ(Prefs::GetInt("Item_sofa", 0), 3);
    // The look is stored as 3, yet the item stays unfinished although the room is shown again.
    EXPECT_FALSE(Prefs::HasKey("ItemComplete_sofa"));
    EXPECT_FALSE(Prefs::HasKey("LevelComplete_RoomA"));
    EXPECT_EQ(Active(), "RoomA");
    EXPECT_EQ(h.audio().Count("click"), 0);
    EXPECT_EQ(h.vibration().Count(), 0);
}

TEST(LoadSceneTestButton, LoadsItsSceneOnceTheHomeInterstitialCloses) {
    engine::testing::Harness h;
    roomtest::Services services = roomtest::BootServices(h, {});
    h.RegisterScene("RoomA", [](engine::Scene&) {});
    LoadSceneTestButton& b = engine::CreateObject("Home").AddComponent<LoadSceneTestButton>();
    b.SceneToLoad = "RoomA";
    b.OnClick();
    EXPECT_EQ(h.audio().Count("click"), 1);
    // Comparing the whole list also catches a second interstitial or a wrong placement.
    ASSERT_EQ(services.ads->shown, (std::vector<InterPlacementID>{InterPlacementID::Inter_Home}));
    h.StepFrames(3);
    // The scene change is tied to the ad closing, not to time: three frames pass and the start
    // scene is still active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Boot");
    services.ads->CloseInterstitial();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "RoomA");
}

}  // namespace
