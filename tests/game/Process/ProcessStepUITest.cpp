// The step progress bar: fill tweens, reset, completion and its ad count.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Ads/AdsManager.h"
#include "game/Process/ProcessStepUI.h"

namespace {

// Fixture with one live bar. The component is wired while its object is inactive, so the fill
// image and tick are already in place when it wakes and resets.
struct BarTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::GameObject& barObject = s.CreateObject("Bar");
    engine::Image* fill = nullptr;
    engine::GameObject* tick = nullptr;
    ProcessStepUI* bar = nullptr;

    BarTest() {
        barObject.SetActive(false);
        fill = &s.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        // A part-filled image and a doubled tick scale give the reset something to undo.
        fill->fillAmount = 0.6f;
        tick = &s.CreateObject("Tick", &barObject.transform());
        tick->transform().SetLocalScale({2, 2, 2});
        bar = &barObject.AddComponent<ProcessStepUI>();
        bar->fillBar = fill;
        bar->completeTick = *tick;
        barObject.SetActive(true);   // wakes: instant reset
    }
};

TEST_F(BarTest, CreationEmptiesTheBarAndHidesTheTick) {
    EXPECT_EQ(fill->fillAmount, 0.0f);
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(tick->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(BarTest, UpdateProgressFillsToTheClampedFraction) {
    // The inputs share one bar, so the fill travels to 1, back to 0, then to 0.35.
    for (auto [in, out] : {std::pair{1.4f, 1.0f}, {-0.2f, 0.0f}, {0.35f, 0.35f}}) {
        bar->UpdateProgress(in);
        h.AdvanceSeconds(0.3f);
        EXPECT_FLOAT_EQ(fill->fillAmount, out) << in;
    }
}

TEST_F(BarTest, EachCallRestartsFromTheCurrentFill) {
    bar->UpdateProgress(0.8f);
    // No frame runs between the calls; the first fill has to be dropped or two tweens would be
    // active.
    bar->UpdateProgress(0.2f);
    EXPECT_EQ(engine::tween::ActiveCount(), 1) << "only the second fill runs";
    h.AdvanceSeconds(0.3f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);

    bar->UpdateProgress(1.0f);
    h.AdvanceSeconds(0.125f);
    const float midway = fill->fillAmount;
    ASSERT_GT(midway, 0.5f);
    ASSERT_LT(midway, 1.0f);
    // The fill is between 0.5 and 1, so heading for 0.5 means falling. One frame later it must lie
    // between target and midway, which rules out a jump to either end.
    bar->UpdateProgress(0.5f);
    h.StepFrame();
    EXPECT_LT(fill->fillAmount, midway);
    EXPECT_GT(fill->fillAmount, 0.5f);
}

TEST_F(BarTest, AnimatedResetKeepsRunningBesideALaterFill) {
    bar->UpdateProgress(1.0f);
    h.AdvanceSeconds(0.3f);
    bar->ResetUI(false);
    h.AdvanceSeconds(0.1f);
    // This fill starts 0.1 s after the reset and doesn't cancel it. It also ends later, so its 0.7
    // is what remains.
    bar->UpdateProgress(0.7f);
    EXPECT_EQ(engine::tween::ActiveCount(), 2);
    h.AdvanceSeconds(0.3f);
    EXPECT_EQ(engine::tween::ActiveCount(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.7f);
}

TEST_F(BarTest, EverySetCompleteCountsOneFinishedTool) {
    auto& services = s.CreateObject("Services");
    AdsManager& ads = services.AddComponent<AdsManager>();
    // The counter goes from 2 to 1, then the next completion returns it to 2.
    ASSERT_EQ(ads.CompleteToolToShowInter, 2);
    bar->SetComplete();
    EXPECT_FALSE(barObject.activeSelf());
    EXPECT_EQ(ads.CompleteToolToShowInter, 1);
    bar->SetComplete();   // a second call on the hidden bar counts again
    EXPECT_EQ(h.log().Count("Completed"), 2);
    EXPECT_EQ(ads.CompleteToolToShowInter, 2) << "the second finished tool asked for the interstitial";

    // Set by hand, the flag makes SetComplete skip its log line.
    bar->isComplete = true;
    bar->SetComplete();
    EXPECT_EQ(h.log().Count("Completed"), 2);
}

TEST_F(BarTest, SetCompleteWithoutTheAdFacadeStillEndsTheBar) {
    bar->SetComplete();
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_FALSE(barObject.activeSelf());
}

}  // namespace
