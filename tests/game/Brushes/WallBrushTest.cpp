// The wall's paint scrubber, mostly on a Restore card: paint laid on fills
// the bar from 0 and at 0.7 the whole wall shows.
#include <gtest/gtest.h>

#include <vector>

#include "BrushCheck.h"
#include "BrushRig.h"
#include "engine/audio/AudioClip.h"
#include "game/Wall/PaintScrubber_Wall.h"

using namespace brushes;

namespace {

// Members are built in the order declared, so room precedes card and t, and t precedes scrubber,
// which is a reference into it. The progress listener captures this, so a rig is not to be copied
// or moved.
struct WallRig {
    engine::testing::Harness& h;
    Room room{h};
    rig::Card card;
    ProcessStepUI& bar = room.Bar();
    ToolRig<PaintScrubber_Wall> t;
    PaintScrubber_Wall& scrubber = t.tool;
    std::vector<float> seen;

    WallRig(engine::testing::Harness& harness, Mode mode, int eraser = 16, Vector3 start = {-1.5f, -1.5f, 0})
        : h(harness), card(room.Card(mode, eraser)), t(room, "Paint scrubber", start) {
        scrubber.cardManager = card.manager;
        scrubber.effectOb = t.effect;
        scrubber.processUI = bar;
        scrubber.scrubbingClip = engine::AudioClip::Make("scrubbing", 1.0f);
        // Keeps every reported value in order, so that a test can check the whole course of the
        // bar and not just its end.
        scrubber.OnProgress.Add([this](float p) { seen.push_back(p); });
    }
};

TEST(PaintScrubber_WallTest, BarRisesFromZeroAndTheWallShowsWholeAtSeventyPercent) {
    for (Mode mode : {Mode::Restore, Mode::Erase}) {
        SCOPED_TRACE(mode == Mode::Restore ? "Restore" : "Erase");
        engine::testing::Harness h;
        WallRig r(h, mode);
        // Pick and drop clips are set just so that their absence can be checked: with no clip at
        // all, a count of 0 would prove nothing.
        Tool::pickClip = engine::AudioClip::Make("pick", 0.1f);
        Tool::dropClip = engine::AudioClip::Make("drop", 0.1f);
        r.t.Enter();

        r.t.Press();
        EXPECT_TRUE(r.room.services.sound->sfxLoopSource->isPlaying());
        r.t.Through({{1.5f, -1.5f, 0}}, 30);
        h.touch(0).Hold(40);
        EXPECT_FALSE(r.scrubber.isCompleted);
        EXPECT_GT(r.bar.fillBar->fillAmount, 0.1f);
        EXPECT_NEAR(r.bar.fillBar->fillAmount, r.scrubber.currentProgress, 0.01f);
        const float p = r.card.progress->GetProgress();
        // The card's own figure runs the other way on a Restore card. If it reads 0.8 there, the
        // wall is 0.2 done; on an Erase card 0.8 means 0.8.
        EXPECT_NEAR(r.scrubber.currentProgress, mode == Mode::Erase ? p : 1 - p, 1e-6f);

        const Vector3 released = r.t.object.transform().position();
        h.touch(0).Up();
        EXPECT_FALSE(r.room.services.sound->sfxLoopSource->isPlaying());
        h.AdvanceSeconds(0.5f);
        EXPECT_EQ(r.t.object.transform().position(), released) << "stays where released";

        r.t.Press();
        // The path is followed only until the scrubber is done, so the sound check below is made
        // with the finger still down.
        r.t.Through(Serpentine(), 30, [&] { return !r.scrubber.isCompleted; });
        ASSERT_TRUE(r.scrubber.isCompleted);
        // Two values are needed at least: the closing 1, and a measured one before it.
        ASSERT_GE(r.seen.size(), 2u);
        EXPECT_EQ(r.seen.back(), 1.0f) << "reports 1 once done";
        // The closing 1 is set, not measured, so it is taken off before the rest is held against
        // 0.7.
        r.seen.pop_back();
        ExpectFirstPastThresholdLast(r.seen, 0.7f);
        EXPECT_EQ(h.log().Count("Completed"), 1);
        EXPECT_EQ(r.t.completions, 1);
        if (mode == Mode::Restore) {
            // The step ends at 0.7, so the remaining part of the wall must have been filled in by
            // the completion.
            EXPECT_EQ(r.card.Marked(), 0) << "the whole wall shows";
        }
        EXPECT_FALSE(r.room.services.sound->sfxLoopSource->isPlaying());
        EXPECT_EQ(h.audio().Count("pick"), 0);
        EXPECT_EQ(h.audio().Count("drop"), 0);
        h.touch(0).Up();
        // The clips are static members and would carry over into the next pass and into other
        // tests.
        Tool::pickClip = nullptr;
        Tool::dropClip = nullptr;
    }
}

TEST(PaintScrubber_WallTest, StrokesOffTheWallLandOnItsEdge) {
    engine::testing::Harness h;
    WallRig r(h, Mode::Erase, 1, {3, 1, 0});   // right of the wall
    r.t.Enter();
    r.t.Press();
    // The card covers -2 to 2 units with 64 pixels, 16 to a unit. x = 3 would be pixel (3 + 2) *
    // 16 = 80 and is held at the last column, 63; y = 1.01 gives (1.01 + 2) * 16 = 48. The tiny
    // step of 0.01 makes the scrubber paint almost where it stands.
    r.t.Through({{3, 1.01f, 0}}, 1);
    EXPECT_GT(MarkedNear(r.card, 63, 48), 0) << "a hole on the right edge";
    r.t.Through({{3, -1, 0}}, 1);
    // The stroke runs from row 48 down to row 16, so row 32 lies in the middle of the line and far
    // from both ends.
    EXPECT_GT(MarkedNear(r.card, 63, 32), 0) << "a line down the edge";
    // Column 40 is x = 0.5, well inside the wall, where nothing may be painted.
    EXPECT_EQ(MarkedNear(r.card, 40, 32, 3), 0);
}

}  // namespace
