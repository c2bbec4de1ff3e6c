// The ad entry points as the game sees them while no ad is ever loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "tests/game/Ads/FakeAdmob.h"

namespace {

// Checks that the game can ask for ads through the facade and the network layer while none is
// loaded, and still gets its interstitial callbacks. The fixture boots the shared services object,
// and the tests reach both managers through their static instances. The last test swaps in a fake
// ad layer so that shown interstitials can be counted and closed, which drives the rule for
// finished tools.
const InterPlacementID kAll[] = {InterPlacementID::Inter_Open, InterPlacementID::Inter_Item,
                                 InterPlacementID::Inter_NextLevel, InterPlacementID::Inter_Home};

class NoAdLoaded : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::GameObject* services = nullptr;
    void SetUp() override {
        h.NewScene("Boot");
        services = &Bootstrapper3rd::Execute();
        h.StepFrame();
    }
};

TEST_F(NoAdLoaded, ServicesObjectOutlivesSceneLoads) {
    EXPECT_EQ(services->name, "Services");
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_TRUE(AdmobManager::Instance);
    EXPECT_EQ(&AdsManager::Instance->gameObject(), services);
    EXPECT_EQ(&AdmobManager::Instance->gameObject(), services);
    // The empty Room scene is there to force a scene change; the step after LoadScene gives the
    // load a frame before the instances are checked again.
    h.RegisterScene("Room", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Room");
    h.StepFrame();
    EXPECT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(AdmobManager::Instance);
}

TEST_F(NoAdLoaded, InterstitialCallbacksRunOnceInsideTheCall) {
    for (InterPlacementID p : kAll) {
        SCOPED_TRACE(ToString(p));
        EXPECT_FALSE(AdmobManager::Instance->IsCanShowInterstitial(p));
        // Both counters are read before another frame is stepped, so a value of 1 shows that the
        // callback ran synchronously.
        int facade = 0, direct = 0;
        AdsManager::Instance->ShowInterstitial(p, [&] { ++facade; }, "Enter Level", false);
        EXPECT_EQ(facade, 1);
        AdmobManager::Instance->ShowInterstitial(p, [&] { ++direct; });
        EXPECT_EQ(direct, 1);
        // The facade reaches the network layer only outside its pacing interval;
        // the direct request always does.
        EXPECT_GE(h.log().Count(std::string("[Admob] INTER [") + ToString(p) + "] chưa load → SKIP"), 1);
    }
    h.StepFrames(3);   // nothing is left pending to run later
    // A null callback must be accepted on both paths; the error count of 0 covers the whole test,
    // not just these two calls.
    AdsManager::Instance->ShowInterstitial(InterPlacementID::Inter_Home, nullptr, "Back_Home", false);
    AdmobManager::Instance->ShowInterstitial(InterPlacementID::Inter_Home, nullptr);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(NoAdLoaded, RewardIsNeverGrantedAndEachRequestSaysNotReady) {
    int rewards = 0;
    AdsManager::Instance->ShowRewarded([&] { ++rewards; }, "Final_Step");
    h.StepFrames(3);
    AdsManager::Instance->ShowRewarded([&] { ++rewards; }, "Tool_Reward");
    h.StepFrames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(h.log().Count("Rewarded ad is not ready yet."), 2);
}

TEST_F(NoAdLoaded, FinishedToolsAskForTheItemInterstitialEverySecondTime) {
    FakeAdmob& ads = FakeAdmob::Install();
    h.AdvanceSeconds(1.0f);   // the remote count (2) is read once fetched
    for (int i = 1; i <= 6; ++i) {
        AdsManager::Instance->OnCompleteTool();
        // Integer division gives the totals 0, 1, 1, 2, 2, 3 for tools 1 to 6, so tools 2, 4 and 6
        // are the ones that ask.
        EXPECT_EQ(ads.shown.size(), static_cast<size_t>(i / 2)) << "after tool " << i;
        ads.Close();
        h.AdvanceSeconds(31.0f);   // past the pacing interval after the close
    }
    for (auto p : ads.shown) EXPECT_EQ(p, InterPlacementID::Inter_Item);
    int completeLines = 0;
    // Whole lines are compared, because Count matches substrings and would also take in a line
    // such as "Complete Tool Request 2".
    for (const std::string& line : h.log().Lines()) completeLines += line == "Complete";
    EXPECT_EQ(completeLines, 6);
    EXPECT_EQ(AdsManager::Instance->CompleteToolToShowInter, AdsManager::kDefaultCompleteToolShowInter);
}

}  // namespace
