// The rug's detergent bottle and scrubber on the rug's card.
#include <gtest/gtest.h>

#include "BrushRig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "game/Rug/Detergent_Rug.h"
#include "game/Rug/Scrubber_Rug.h"

using namespace brushes;

namespace {

// Members are initialised in the order they are declared, and each builds on earlier ones: the
// room needs h, the card and tool need the room, and the powder needs the tool's object.
// Reordering them would use references before they are bound.
struct DetergentRig {
    engine::testing::Harness& h;
    Room room{h};
    rig::Card card = room.Card();
    ProcessStepUI& bar = room.Bar();
    ToolRig<Detergent_Rug> t{room, "Detergent"};
    Detergent_Rug& bottle = t.tool;
    engine::ParticleSystem& powder = room.scene.CreateObject("Powder", &t.object.transform())
                                         .AddComponent<engine::ParticleSystem>();

    explicit DetergentRig(engine::testing::Harness& harness) : h(harness) {
        bottle.cardManager = card.manager;
        bottle.brushPos = t.effect.transform();
        bottle.effectOb = powder;
        bottle.processUI = bar;
        // The tilt takes 0.25 s, or 30 frames, and the frame counts in the tests below are chosen
        // around that.
        bottle.rotationSpeed = 0.25f;
        bottle.detergentClip = engine::AudioClip::Make("detergent", 1.0f);
    }
    // Euler angles may come back as 0 to 360; DeltaAngle makes them signed, so 350 reads as -10.
    float tilt() const { return engine::Mathf::DeltaAngle(0, t.object.transform().eulerAngles().z); }
};

// Isolates the tilt between press and pouring: until it ends, drags leave no marks and a release
// neither cancels it nor sends the bottle home.
TEST(Detergent_RugTest, PoursOnlyOnceTiltedAndAReleaseDuringTheTiltIsIgnored) {
    engine::testing::Harness h;
    DetergentRig r(h);
    r.t.Enter();
    r.t.Press();
    EXPECT_TRUE(r.powder.isPlaying());
    EXPECT_TRUE(r.bottle._audioSource->isPlaying());
    r.t.Through({{-0.5f, -1.5f, 0}}, 12);   // 0.1 s of the 0.25 s tilt
    EXPECT_EQ(r.card.Marked(), 0) << "nothing poured while tilting";
    const Vector3 released = r.t.object.transform().position();
    h.touch(0).Up();
    h.AdvanceSeconds(0.3f);
    // Set by the end of the tilt although no finger is down any more.
    EXPECT_TRUE(r.bottle.isCleaning) << "the tilt went on to its end";
    EXPECT_NEAR(r.tilt(), 10.0f, 0.01f);
    EXPECT_EQ(r.t.object.transform().position(), released) << "no return";

    // A new press is ignored while pouring is on: it pours at once.
    r.t.Press();
    // Twelve frames are fewer than a tilt needs, so marks here prove that the second press did not
    // start another one.
    r.t.Through({{0.5f, -1.5f, 0}}, 12);
    EXPECT_GT(r.card.Marked(), 0);
    // This release comes while pouring and below the threshold, so it stops the bottle and sends
    // it back without completing.
    h.touch(0).Up();
    EXPECT_FALSE(r.bottle.isCleaning);
    EXPECT_FALSE(r.bottle._audioSource->isPlaying());
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(r.t.object.transform().position(), (Vector3{-1.5f, -1.5f, 0})) << "back at the start";
    EXPECT_EQ(r.t.completions, 0);
}

// The threshold can be noticed in two places, the drag handler and the release handler; both must
// finish the tool, and only once.
TEST(Detergent_RugTest, EndsAtItsThresholdInADragOrAtTheRelease) {
    for (bool atRelease : {false, true}) {
        SCOPED_TRACE(atRelease ? "at the release" : "in a drag");
        engine::testing::Harness h;
        DetergentRig r(h);
        r.t.Enter();
        r.t.Press();
        // Outlasts the 30-frame tilt, so the whole serpentine pours.
        h.touch(0).Hold(40);
        ASSERT_TRUE(r.bottle.isCleaning);
        Vantrel::EraseProgress& measure = *r.card.progress;
        // The condition is evaluated before each move, so returning false leaves the last stamps
        // on the card with no further drag event to act on them.
        r.t.Through(Serpentine(), 30, [&] {
            if (!atRelease) return r.t.completions == 0;
            // Stop on the frame whose stamps pass the threshold, before the bottle reads it.
            measure.UpdateProgress();
            return measure.GetProgress() < 0.98f;
        });
        EXPECT_EQ(r.t.completions, atRelease ? 0 : 1);
        h.touch(0).Up();
        // In the drag case the tool had already completed, so this also shows that the release
        // does not complete it a second time.
        EXPECT_EQ(r.t.completions, 1);
        EXPECT_EQ(h.log().Count("Completed"), 1) << "one finished tool";
        // Completion fills in the rest: 0.98 of 4096 texels is about 4014, yet all of them end up
        // marked.
        EXPECT_EQ(r.card.Marked(), 64 * 64);
        EXPECT_FALSE(r.bottle._audioSource->isPlaying());
        EXPECT_FALSE(r.powder.isPlaying());
        h.AdvanceSeconds(0.3f);
        EXPECT_NEAR(r.tilt(), 0.0f, 0.01f);
        h.AdvanceSeconds(0.3f);
        // The bottle leaves once it is upright again and is then switched off, so the tilt has to
        // be read before this wait.
        EXPECT_FALSE(r.t.object.activeSelf());
    }
}

// Contrasts the two ways to finish: a release anywhere completes the tool and its card, but the
// "Completed" line is logged only when scrubbing itself reached the threshold.
TEST(Scrubber_RugTest, AnyReleaseFinishesTheRugButOnlyTheThresholdReportsToTheBar) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "released early" : "scrubbed to the end");
        engine::testing::Harness h;
        Room room(h);
        rig::Card card = room.Card();
        ProcessStepUI& bar = room.Bar();
        ToolRig<Scrubber_Rug> t(room, "Scrubber");
        t.tool.cardManager = card.manager;
        t.tool.effectOb = t.effect;
        t.tool.processUI = bar;
        t.tool.scrubberClip = engine::AudioClip::Make("scrub", 1.0f);
        t.Enter();
        EXPECT_FALSE(t.effect.activeSelf());
        t.Press();
        EXPECT_TRUE(t.effect.activeSelf());
        EXPECT_TRUE(room.services.vibrator->isVibContinued);
        EXPECT_TRUE(t.tool._audioSource->isPlaying());
        // The early stroke covers part of one row, far from the threshold; the full one stops as
        // soon as the tool completes.
        if (early)
            t.Through({{0, -1.5f, 0}}, 10);
        else
            t.Through(Serpentine(), 30, [&] { return t.completions == 0; });
        EXPECT_EQ(t.completions, early ? 0 : 1);
        h.touch(0).Up();
        // One completion in both cases: the release causes it when early and must not repeat it
        // after a full scrub.
        EXPECT_EQ(t.completions, 1);
        EXPECT_EQ(h.log().Count("Completed"), early ? 0 : 1);
        EXPECT_EQ(card.Marked(), 64 * 64) << "the rug is finished either way";
        EXPECT_FALSE(bar.gameObject().activeSelf());
        // Vibration, sound and effect were all started by the press, so each must be stopped
        // however the tool ends.
        EXPECT_FALSE(room.services.vibrator->isVibContinued);
        EXPECT_FALSE(t.tool._audioSource->isPlaying());
        EXPECT_FALSE(t.effect.activeSelf());
        h.AdvanceSeconds(0.6f);
        EXPECT_FALSE(t.object.activeSelf());
    }
}

}  // namespace
