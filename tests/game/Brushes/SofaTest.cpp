// The sofa: soaping the algae spots with the sponge, scrubbing them clean
// with the brush, and sewing the seams.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BrushRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Sofa/CutSofaManager.h"
#include "game/Sofa/Sofa_Algae.h"
#include "game/Sofa/Sofa_AlgaeBrush.h"
#include "game/Sofa/Sofa_Cut.h"
#include "game/Sofa/Sofa_Sponge.h"
#include "game/Sofa/Sofa_SwingMatchine.h"

using namespace brushes;

namespace {

// A spot at `at` whose bubbles (its first child) have `alpha` and are shown
// when `soaped`.
Sofa_Algae& Spot(Room& room, Vector3 at, bool soaped, float alpha = 1.0f) {
    // The tag is what marks the object as a spot for the tools, and the collider that comes with
    // the region is made a trigger so that contact is noticed without pushing the tool away.
    engine::GameObject& o = room.Region("Stain2", at, {0.4f, 0.4f});
    auto& box = *o.GetComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    engine::GameObject& b = room.scene.CreateObject("Bubbles", &o.transform());
    auto& bubbles = b.AddComponent<engine::SpriteRenderer>();
    bubbles.color.a = alpha;
    // The active state of the bubbles object is what tells a soaped spot from a dry one, so the
    // sponge tests pass false and the brush tests pass true.
    b.SetActive(soaped);
    auto& spot = o.AddComponent<Sofa_Algae>();
    spot._collider = box;
    spot.bubbles = bubbles;
    return spot;
}

// Reads the bubbles' own active flag, which does not change when a parent is switched off.
bool Shown(const Sofa_Algae& s) { return s.bubbles->gameObject().activeSelf(); }

TEST(Sofa_SpongeTest, SoapsEachSpotOnceAndNothingWhileEntering) {
    engine::testing::Harness h;
    Room room(h);
    ProcessStepUI& bar = room.Bar();
    Sofa_Algae& a = Spot(room, {0, -1.5f, 0}, false);
    Sofa_Algae& b = Spot(room, {0, 1.5f, 0}, false);
    ToolRig<Sofa_Sponge> t(room, "Sponge");
    t.tool.EffectOb = t.effect;
    t.tool.processUI = bar;
    // With a total of 2, each soaped spot is worth half of the bar.
    t.tool.totalAlgae = 2;
    t.tool.soundClip = engine::AudioClip::Make("foam", 1.0f);

    // Grabbed during the entry jump: the sponge works only once it has landed.
    t.object.SetActive(true);
    t.Press();
    // The sponge is dragged right over the spot while it is still busy, so the contact happens and
    // must be ignored, not merely be absent.
    t.Through({{0, -1.5f, 0}}, 10);
    EXPECT_TRUE(t.tool.isBusy);
    EXPECT_FALSE(Shown(a));
    // The harness runs 120 frames a second by default, so 60 frames are 0.5 s, enough for the
    // entry jump to end while the finger stays down.
    h.touch(0).Hold(60);
    EXPECT_FALSE(t.tool.isBusy);
    h.touch(0).Up();
    EXPECT_EQ(t.tool.algaePlace, 0);
    h.AdvanceSeconds(0.5f);

    t.Press();
    EXPECT_TRUE(t.effect.activeSelf());
    EXPECT_TRUE(room.services.sound->sfxLoopSource->isPlaying());
    t.Through({{0, -1.5f, 0}, {1.5f, -1.5f, 0}, {0, -1.5f, 0}}, 10);   // on, off and on again
    // Waits 40 frames, a third of a second, because the bar moves to its new value over time.
    h.touch(0).Hold(40);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(a.isClearing);
    EXPECT_EQ(t.tool.algaePlace, 1) << "a spot counts once";
    EXPECT_NEAR(bar.fillBar->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(t.completions, 0);

    // The second of two spots completes the step with the finger still down, so the effect, the
    // loop sound and the dragging must all be stopped by the completion itself and not by a
    // release.
    t.Through({{0, 1.5f, 0}}, 20);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(t.completions, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_FALSE(t.effect.activeSelf());
    EXPECT_FALSE(room.services.sound->sfxLoopSource->isPlaying());
    EXPECT_FALSE(t.drag.canDrag);
}

// Member order matters here: room is built from h, bar and t from room, and picture from t's
// object. The constructor sets h first because h is declared first, so moving it down would hand
// room an unbound reference.
struct BrushRig {
    engine::testing::Harness& h;
    Room room{h};
    ProcessStepUI& bar = room.Bar();
    // Starts at y -3, below the spots, which the tests put at y 0.
    ToolRig<Sofa_AlgaeBrush> t{room, "Brush", {0, -3, 0}};
    // A sprite below the brush object, whose alpha shows whether the brush has faded out.
    engine::SpriteRenderer& picture = room.scene.CreateObject("Picture", &t.object.transform())
                                          .AddComponent<engine::SpriteRenderer>();

    explicit BrushRig(engine::testing::Harness& harness) : h(harness) {
        t.tool.processUI = bar;
        t.tool._particleEffect = t.effect;
    }
    // Over the spot at `at`, then back below it, waiting out the fade.
    void Touch(Vector3 at) {
        // A touch counts when contact begins, so the brush has to leave the spot again before the
        // next one. It goes straight down to y -3 and keeps off the neighbours: from (0, -3) to
        // (3, 0), for example, it passes (1.5, -1.5), which is 1.5 units below the spot at (1.5,
        // 0).
        t.Through({at}, 8);
        t.Through({{at.x, -3, 0}}, 8);
        h.touch(0).Hold(40);
    }
};

TEST(Sofa_AlgaeBrushTest, EachTouchFadesTheBubblesOneStepUntilClean) {
    struct Case {
        float alpha;
        int touches;
    };
    // One touch takes 0.25 off the alpha. From 1.0 that gives 0.75, 0.5, 0.25 and 0, so four
    // touches. The other two cases close in on the limit below which a spot is clean: 0.26 leaves
    // 0.01 and is done after one touch, while 0.27 leaves 0.02 and needs a second.
    for (Case c : {Case{1.0f, 4}, Case{0.26f, 1}, Case{0.27f, 2}}) {
        SCOPED_TRACE(c.alpha);
        engine::testing::Harness h;
        BrushRig r(h);
        Sofa_Algae& spot = Spot(r.room, {0, 0, 0}, true, c.alpha);
        r.t.tool.allAlgaes = {spot};
        float brushAlphaAtCompletion = -1;
        // Samples the brush's alpha at the moment the event fires; reading it after the wait could
        // not show which came first. The start value of -1 cannot be mistaken for a faded brush.
        r.t.tool.OnCompleteEvent.AddListener([&] { brushAlphaAtCompletion = r.picture.color.a; });
        r.t.Enter();
        r.t.Press();
        int touches = 0;
        // Six touches are the upper bound, so a spot that never gets clean fails the count below
        // and does not hang the test.
        while (touches < 6 && r.t.completions == 0 && Shown(spot)) {
            r.Touch({0, 0, 0});
            ++touches;
        }
        EXPECT_EQ(touches, c.touches);
        EXPECT_FALSE(Shown(spot));
        EXPECT_FALSE(spot._collider->enabled());
        EXPECT_FALSE(spot.isClearing);
        EXPECT_EQ(h.log().Count("Completed"), 1);
        // The bar has logged its completion by now, but the event comes only after the brush has
        // faded, hence the wait before completions is checked.
        h.AdvanceSeconds(0.35f);
        EXPECT_EQ(r.t.completions, 1);
        EXPECT_FLOAT_EQ(brushAlphaAtCompletion, 0.0f) << "the brush fades out first";
        EXPECT_FALSE(r.t.object.activeSelf());
    }
}

TEST(Sofa_AlgaeBrushTest, BarCountsCleanSpotsOverEverySpotTouchedOrListed) {
    engine::testing::Harness h;
    BrushRig r(h);
    // An alpha of 0.2 is below one step of 0.25, so a single touch cleans this spot; the spots
    // left at 1.0 need four.
    Sofa_Algae& a = Spot(r.room, {-1.5f, 0, 0}, true, 0.2f);
    Sofa_Algae& b = Spot(r.room, {0, 0, 0}, true);
    Sofa_Algae& c = Spot(r.room, {1.5f, 0, 0}, true);
    Sofa_Algae& unlisted = Spot(r.room, {3, 0, 0}, true, 0.2f);
    r.t.tool.allAlgaes = {a, b, c};
    r.t.Enter();
    r.t.Press();
    r.Touch({-1.5f, 0, 0});
    // One clean spot of the three listed.
    EXPECT_NEAR(r.bar.fillBar->fillAmount, 1.0f / 3, 0.01f);
    r.Touch({0, 0, 0});
    // A touch that only fades a spot leaves the bar as it is. The new alpha is held twice, in the
    // sprite's colour and in the spot's own field, and the two must agree.
    EXPECT_NEAR(b.bubbles->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(b.alpha, 0.75f, 1e-4f);
    r.Touch({3, 0, 0});
    // Touching a spot that is not in the list adds it, so the divisor grows along with the count:
    // the bar goes from 1/3 to 2/4, not to 2/3.
    EXPECT_EQ(r.t.tool.allAlgaes.size(), 4u);
    EXPECT_NEAR(r.bar.fillBar->fillAmount, 2.0f / 4, 0.01f);
    EXPECT_EQ(h.log().Count("Completed"), 0);
    EXPECT_TRUE(unlisted._collider && !unlisted._collider->enabled());
}

// A seam on the sofa with its line, hint, machine, mask and sewing.
struct SeamRig {
    Room& room;
    Sofa_Cut& cut;
    engine::GameObject& hint;
    engine::GameObject& mask;
    engine::GameObject& machine;

    // Adds the seam to the tally's list, whose length is what the bar divides by, so all rigs of a
    // test are built before EnterStep. The rig keeps references to scene objects and must not
    // outlive the room.
    SeamRig(Room& r, CutSofaManager& tally, Vector3 at, bool withMachine = true, bool withCollider = true)
        : room(r), cut(r.scene.CreateObject("Seam").AddComponent<Sofa_Cut>()), hint(r.scene.CreateObject("Hint")),
          mask(r.scene.CreateObject("Mask")), machine(r.scene.CreateObject("Machine")) {
        engine::GameObject& seam = cut.gameObject();
        seam.transform().SetPosition(at);
        // A seam without a collider takes a stroke that begins anywhere, which one of the tests
        // uses.
        if (withCollider) {
            auto& box = seam.AddComponent<engine::BoxCollider2D>();
            box.size = {1, 1};
            cut._collider = box;
        }
        cut.manager = tally;
        cut._renderer = seam.AddComponent<engine::SpriteRenderer>();
        auto& line = r.scene.CreateObject("Line").AddComponent<engine::LineRenderer>();
        // The line, the hint and the seam's animator start switched off, so that a later check
        // finds them on only if the code under test did it.
        line.gameObject().SetActive(false);
        cut.lineRenderer = line;
        auto sewing = std::make_shared<engine::AnimatorController>();
        sewing->states.push_back({.name = "Sewing"});
        sewing->states.push_back({.name = "Rest"});
        // The default state is Rest on purpose: if the machine is found in Sewing, it was sent
        // there and did not just start there.
        sewing->defaultState = "Rest";
        cut.animatorController = sewing;
        cut.animator = seam.AddComponent<engine::Animator>();
        cut.animator->SetEnabled(false);
        hint.SetActive(false);
        cut.highlightAnimator = hint.AddComponent<engine::Animator>();
        cut._mask = mask;
        if (withMachine) cut._matchine = machine.AddComponent<Sofa_SwingMatchine>();
        tally.cuts.push_back(cut);
    }

    // A stroke begun at `from`: `points` moves of 0.1 units, back and forth
    // over 2 units to the right.
    void Stroke(int points, Vector3 from) {
        engine::testing::Harness& h = room.h;
        h.touch(0).Down(room.px(from));
        for (int i = 1; i <= points; ++i) {
            // A triangle wave: k climbs from 0 to 20 and falls back to 0 every 40 moves. Move 19
            // is at 1.9 units, 20 at 2.0, 21 at 1.9 again and 40 back at 0. Neighbouring points
            // therefore stay 0.1 apart, even where the stroke turns, and none is dropped for being
            // too close. The finger is left down; lifting it is up to the caller.
            const int k = i % 40 < 20 ? i % 40 : 40 - i % 40;
            h.touch(0).MoveTo(room.px(from + Vector3{0.1f * static_cast<float>(k), 0, 0}));
        }
    }
};

// Holds everything the seams share. The harness comes before the room built on it, and the tally
// exists before any SeamRig adds itself to it. The listener captures this, so the object must stay
// where it was made.
struct SeamStep {
    engine::testing::Harness h;
    Room room{h};
    ProcessStepUI& bar = room.Bar();
    engine::GameObject& tallyObject = room.scene.CreateObject("Seams");
    CutSofaManager& tally = tallyObject.AddComponent<CutSofaManager>();
    int done = 0;

    SeamStep() {
        tally.processUI = bar;
        tally.onCompleteEvent.AddListener([this] { ++done; });
    }
};

TEST(Sofa_CutTest, AStrokeOfTwentyPointsIsSewnAndShorterOnesAreDiscarded) {
    struct Case {
        const char* what;
        int points;
        bool release;
        bool sewn;
    };
    // 19 and 20 points stand on either side of the limit. The third case makes 205 moves without a
    // release: the stroke ends at 200 points, and the five moves that follow must not start a new
    // line, as the point list is expected to be empty afterwards.
    for (Case c : {Case{"19 points", 19, true, false}, Case{"20 points", 20, true, true},
                   Case{"200 points end the stroke at once", 205, false, true}}) {
        SCOPED_TRACE(c.what);
        SeamStep s;
        SeamRig seam(s.room, s.tally, {-1, 0, 0});
        // A second seam keeps one sewn seam from completing the step, and makes it worth 0.5 on
        // the bar.
        SeamRig other(s.room, s.tally, {1, 2, 0});
        s.h.StepFrame();
        s.tally.EnterStep();
        EXPECT_TRUE(seam.hint.activeSelf());
        EXPECT_TRUE(s.bar.gameObject().activeSelf());

        seam.Stroke(c.points, {-1, 0, 0});
        if (c.points >= 200) {
            EXPECT_TRUE(seam.cut.isMatchineBZ) << "judged without waiting for the release";
        }
        if (c.release) s.h.touch(0).Up();
        EXPECT_EQ(seam.cut.isMatchineBZ, c.sewn);
        EXPECT_EQ(s.h.log().Count("Finish Cut"), c.sewn ? 1 : 0);
        // The drawn points are cleared in both outcomes, whether the stroke is sewn or thrown
        // away.
        EXPECT_TRUE(seam.cut.linePositions.empty());
        EXPECT_EQ(seam.cut.lineRenderer->positionCount(), 0);
        // The hint goes away once the stroke is accepted but stays for a stroke that was too
        // short, so the player can try again.
        EXPECT_EQ(seam.hint.activeSelf(), !c.sewn);
        EXPECT_FALSE(other.cut.isMatchineBZ) << "the stroke began off the other seam";
        if (!c.release) s.h.touch(0).Up();

        s.h.AdvanceSeconds(2.4f);   // sewn after 2 s, then the bar fills
        EXPECT_EQ(s.tally.totalSwingedCut, c.sewn ? 1 : 0);
        EXPECT_EQ(s.h.log().Count("Here"), c.sewn ? 1 : 0);
        // These flip together once the sewing is over: the seam takes no more strokes, and its
        // mask, machine and picture are hidden. After a short stroke all of them are unchanged.
        EXPECT_EQ(seam.cut.isActive, !c.sewn);
        EXPECT_EQ(seam.mask.activeSelf(), !c.sewn);
        EXPECT_EQ(seam.machine.activeSelf(), !c.sewn);
        EXPECT_EQ(seam.cut._renderer->enabled(), !c.sewn);
        if (c.sewn) {
            EXPECT_NEAR(s.bar.fillBar->fillAmount, 0.5f, 0.01f);
        }
    }
}

TEST(Sofa_CutTest, PointsAreKeptApartAndTheStrokeMustBeginOnTheSeam) {
    SeamStep s;
    SeamRig onSeam(s.room, s.tally, {-1, 0, 0});
    SeamRig anywhere(s.room, s.tally, {1, 2, 0}, true, false);
    SeamRig noMachine(s.room, s.tally, {1, -2, 0});
    // Clears the link to the machine while the seam keeps its collider, so it can be drawn on but
    // has nothing to sew it.
    noMachine.cut._matchine = {};
    s.h.StepFrame();
    s.tally.EnterStep();

    // Begun off the first seam: only the seam without a collider draws.
    s.h.touch(0).Down(s.room.px({-1, 1.5f, 0}));
    // Moves of 0.03 units against a minimum distance of 0.05. The first point lands at 0.03; 0.06
    // is too close to it, 0.09 is 0.06 away and is kept, then 0.15, 0.21 and 0.27. That makes five
    // points and four gaps of 0.06, the total length of 0.24 checked below.
    for (int i = 1; i <= 10; ++i) s.h.touch(0).MoveTo(s.room.px({-1 + 0.03f * i, 1.5f, 0}));
    EXPECT_TRUE(onSeam.cut.linePositions.empty());
    EXPECT_EQ(anywhere.cut.linePositions.size(), 5u) << "points 0.05 or closer are not added";
    EXPECT_NEAR(anywhere.cut.totalLength, 0.24f, 1e-3f);
    s.h.touch(0).Up();
    EXPECT_FALSE(anywhere.cut.isMatchineBZ);

    // Long enough, but no machine: the stroke stays drawn.
    anywhere.cut.isActive = false;
    noMachine.Stroke(25, {1, -2, 0});
    s.h.touch(0).Up();
    EXPECT_FALSE(noMachine.cut.isMatchineBZ);
    // A sewn or short stroke is cleared, but this one is long enough and has no machine to take
    // it, so all 25 points remain.
    EXPECT_EQ(noMachine.cut.linePositions.size(), 25u);
    EXPECT_EQ(s.h.log().Count("Finish Cut"), 0);
}

TEST(CutSofaManagerTest, CompletesAtTheLastSeam) {
    SeamStep s;
    SeamRig first(s.room, s.tally, {-1, 0, 0});
    SeamRig second(s.room, s.tally, {1, 2, 0});
    s.h.StepFrame();
    s.tally.EnterStep();
    first.Stroke(20, {-1, 0, 0});
    s.h.touch(0).Up();
    // Just over the 2 s that sewing takes, so the first seam is counted before the second stroke
    // begins.
    s.h.AdvanceSeconds(2.1f);
    EXPECT_EQ(s.done, 0);
    second.Stroke(20, {1, 2, 0});
    s.h.touch(0).Up();
    s.h.AdvanceSeconds(2.1f);
    EXPECT_EQ(s.done, 1);
    EXPECT_EQ(s.h.log().Count("Completed"), 1);
    EXPECT_FALSE(s.bar.gameObject().activeSelf());
    // Completion hides both the bar and the object that carries the manager.
    EXPECT_FALSE(s.tallyObject.activeSelf());
    EXPECT_EQ(s.tally.totalSwingedCut, 2);
}

TEST(Sofa_SwingMatchineTest, SewsOneSeamAtATimeWithTheSeamsAnimation) {
    SeamStep s;
    SeamRig seam(s.room, s.tally, {-1, 0, 0});
    // The machine is driven directly here, without a stroke, so its own effects can be told from
    // those of the seam.
    Sofa_SwingMatchine& m = *seam.cut._matchine;
    auto& dc = seam.machine.AddComponent<DragController>();
    m._dragController = dc;
    auto& anim = seam.machine.AddComponent<engine::Animator>();
    m._animator = anim;
    int progress = 0;
    m.OnProgress.Add([&] { ++progress; });
    s.h.StepFrame();
    // The first frame leaves the animator off: the machine stands still until it is given a seam.
    EXPECT_FALSE(anim.enabled());

    m.ScrapStain(seam.cut);
    EXPECT_TRUE(m.isRunning);
    EXPECT_FALSE(dc.canDrag);
    EXPECT_TRUE(anim.enabled());
    // The machine has no animation of its own and borrows the controller of the seam it was
    // handed.
    EXPECT_EQ(anim.runtimeAnimatorController, seam.cut.animatorController);
    // The animator needs a frame to enter the requested state.
    s.h.StepFrame();
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Sewing"));
    m.ScrapStain(seam.cut);   // ignored while running
    s.h.AdvanceSeconds(2.1f);
    // Two calls but one report: a call made during a run is neither queued nor allowed to restart
    // it.
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(m.isRunning);
    EXPECT_TRUE(dc.canDrag);
    EXPECT_FALSE(anim.enabled());
}

}  // namespace
