// SC_Progress: done-fraction per mode, completion at reqProgress, and the
// auto-finish burst of centre stamps before OnCompleted.
#include <gtest/gtest.h>

#include <vector>

#include "ScratchRig.h"
#include "game/Core/SC_Progress.h"

using rig::Mode;

namespace {

struct ScProgressTest : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& s = h.NewScene("Pool");
    ScProgressTest() { rig::MainCamera(s); }

    struct Rig {
        rig::Card c;
        SC_Progress* sc = nullptr;
        std::vector<float> fractions;
        std::vector<int> completedAt;   // frame numbers
    };
    // The first frame must pass before the mask is written, since the card fills its mask then.
    // Listeners capture the Rig by reference, so tests attach them to their own Rig after this
    // returns, not to the local one here.
    Rig Make(Mode mode, uint8_t start) {
        Rig r;
        rig::CardOptions o;
        o.mode = mode;
        o.eraser = rig::Brush(64, 64);   // twice this covers the card
        r.c = rig::MakeCard(s, o);
        r.sc = &r.c.root->AddComponent<SC_Progress>();
        r.sc->scratchCard = r.c.card;
        r.sc->toolIndex = 3;
        h.StepFrame();
        r.c.card->ClearInstantly();
        r.c.mask().Fill({start, start, start, start});
        return r;
    }
};

struct Threshold {
    Mode mode;
    uint8_t value;
    float fraction;
    bool completes;
};

TEST_F(ScProgressTest, CompletesAtReqProgressInEitherMode) {
    const Threshold cases[] = {
        {Mode::Erase, 204, 0.8f, true},
        {Mode::Erase, 203, 203.0f / 255.0f, false},
        {Mode::Restore, 51, 0.8f, true},
        {Mode::Restore, 52, 1.0f - 52.0f / 255.0f, false},
    };
    for (const Threshold& t : cases) {
        SCOPED_TRACE(testing::Message() << (t.mode == Mode::Erase ? "Erase " : "Restore ") << int(t.value));
        Rig r = Make(t.mode, t.value);
        r.sc->onProgress.Add([&r](float q) { r.fractions.push_back(q); });
        h.StepFrame();
        ASSERT_FALSE(r.fractions.empty());
        EXPECT_FLOAT_EQ(r.fractions.front(), t.fraction);
        EXPECT_EQ(r.sc->isCompleted, t.completes);
        EXPECT_EQ(h.log().Contains("[SC_Progress] Tool 3 completed at 80%"), t.completes);
        EXPECT_EQ(r.sc->isErase, t.mode == Mode::Erase);
        engine::Destroy(*r.c.root);
        h.StepFrame();
        // Completing cases log the same text, so a line left over would satisfy the next case's
        // check.
        h.log().Clear();
    }
}

TEST_F(ScProgressTest, AutoFinishStampsForEaseTimeThenCompletesOnce) {
    Rig r = Make(Mode::Erase, 204);
    r.sc->OnCompleted.Add([&] { r.completedAt.push_back(engine::Time::frameCount()); });
    r.sc->onProgress.Add([&r](float q) { r.fractions.push_back(q); });
    h.StepFrame();   // measured at 0.8: completes, the burst starts this frame
    const int start = engine::Time::frameCount();
    EXPECT_TRUE(h.log().Contains("Ease RESTORE..."));
    // The scale grows from 0.1 to 2 over 0.6 s and has already moved in the first frame: 0.1 +
    // 0.2083 * 1.9 = 0.496. At t = 0.625 the share is held at 1, which gives exactly 2.
    EXPECT_FLOAT_EQ(r.c.card->BrushScale.x, 0.1f + 0.125f / 0.6f * 1.9f);
    // 0.6 s at 0.125 s a frame: stamps on 5 frames (t = 0.125 ... 0.625),
    // OnCompleted on the next one.
    h.StepFrames(4);
    EXPECT_TRUE(r.completedAt.empty());
    EXPECT_FLOAT_EQ(r.c.card->BrushScale.x, 2.0f);
    h.StepFrame();
    EXPECT_EQ(r.completedAt, (std::vector<int>{start + 5}));
    EXPECT_TRUE(h.log().Contains("Ease RESTORE Done!"));
    EXPECT_EQ(r.c.card->BrushScale, (engine::Vector2{2, 2}));
    EXPECT_EQ(r.c.Marked(), 64 * 64) << "grown centre stamps cover the card";
    h.StepFrames(5);
    EXPECT_EQ(r.completedAt.size(), 1u);
    EXPECT_EQ(h.log().Count("completed at"), 1);
    // Eleven frames have run since the listener was attached and the finish came in the sixth.
    EXPECT_GT(r.fractions.size(), 8u) << "values keep arriving after the finish";
    EXPECT_FLOAT_EQ(r.sc->maxProgressAchieved, 1.0f);
}

TEST_F(ScProgressTest, RestoreModeFinishesByTakingTheMaskAway) {
    // A value of 40 gives 1 - 40 / 255 = 0.84, past the threshold at once; the 1.5 s below are 12
    // frames, enough for the 0.6 s burst.
    Rig r = Make(Mode::Restore, 40);
    int done = 0;
    r.sc->OnCompleted.Add([&] { ++done; });
    h.AdvanceSeconds(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(h.log().Contains("Restore Full..."));
    EXPECT_TRUE(h.log().Contains("Restore Full Done!"));
    EXPECT_EQ(r.c.Marked(), 0);
}

}  // namespace
