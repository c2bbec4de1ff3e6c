// Soaping and rinsing the cat: the sponge and the water gun work the cat's
// card under the player's finger; the card's measure ends each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "../GameCore/FeedbackServices.h"
#include "CatRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Cat/CatMud.h"
#include "game/Cat/CatSope.h"
#include "game/Cat/WaterGun.h"

using catrig::Vector2;
using catrig::Vector3;
using rig::Mode;

namespace {

// Every measure the card reported, with whether the step was done once its
// own handler had run.
struct Measures {
    std::vector<std::pair<float, bool>> seen;
    // The flag is held by reference and read at each report, so it gives the state at that moment.
    // Both the flag and this object must stay alive while the card can still report.
    void Watch(Vantrel::EraseProgress& p, const bool& done) {
        p.OnProgress.Add([this, &done](float v) { seen.emplace_back(v, done); });
    }
    // The step was done exactly from the first measure that passes `crossed`.
    template <class F>
    void ExpectDoneFirstWhen(F crossed) const {
        ASSERT_FALSE(seen.empty());
        // Stays true until the first crossing; measures after that are not checked. For a
        // threshold of 0.7 reached from below, 0.65 must come with false and 0.72 with true, and
        // whatever follows is skipped.
        bool before = true;
        for (auto [p, done] : seen) {
            if (before && crossed(p)) {
                EXPECT_TRUE(done) << "first measure past the threshold: " << p;
                before = false;
            } else if (before) {
                EXPECT_FALSE(done) << "done too early at " << p;
            }
        }
        // Without this, a run that never reached the threshold would pass, since each of its
        // measures was rightly not done.
        EXPECT_FALSE(before) << "never crossed";
    }
};

// The card: 64 x 64 px on 4 x 4 world units at the origin.
rig::Card CatCard(engine::Scene& s, Mode mode, int eraser) {
    rig::CardOptions o;
    o.pixelsPerUnit = 16;
    o.mode = mode;
    // The brush size is in card pixels: at 16 pixels per unit, 16 is 1 world unit and 48 is 3.
    o.eraser = rig::Brush(eraser, eraser);
    return rig::MakeCard(s, o);
}

struct SopeCase {
    Mode mode;
    // The direction in which the measure reaches 0.7: in Restore mode it falls to it, in Erase
    // mode it rises to it.
    bool crossesBelow;
};

TEST(CatSopeTest, CompletesAtItsThresholdThenLeavesAndRaisesOnComp) {
    // Both modes run the same script, each with its own harness and room, so no log lines, touches
    // or counts carry over from one to the other.
    for (SopeCase c : {SopeCase{Mode::Restore, true}, SopeCase{Mode::Erase, false}}) {
        SCOPED_TRACE(c.mode == Mode::Restore ? "Restore" : "Erase");
        engine::testing::Harness h;
        catrig::Room room(h);
        rig::Card cat = CatCard(room.scene, c.mode, 16);   // the sponge is 1 world unit wide
        ProcessStepUI& bar = room.Bar();
        engine::Transform& sponge = room.Anchor("Sponge", {-3, -4, 0});
        auto& visual = room.scene.CreateObject("Soap").AddComponent<engine::SpriteRenderer>();

        engine::GameObject& pad = room.Pad("Soap step", {0, 0, 0}, {6, 6});
        CatSope& sope = pad.AddComponent<CatSope>();
        sope._ScratchCardManager = cat.manager;
        sope.scatchMode = c.mode;
        sope.Sponge = sponge;
        sope.PosIn = room.Anchor("In", {-1.5f, -1.5f, 0});
        sope.PosOut = room.Anchor("Out", {5, -4, 0});
        sope.processUI = bar;
        sope.visual = visual;
        int next = 0;
        sope.OnComp.AddListener([&] { ++next; });
        pad.SetActive(true);
        Measures m;
        // Added once the fields are set and the pad is active, but before time advances, so the
        // watch is in place before the first touch.
        m.Watch(*cat.progress, sope.isCompleted);
        h.AdvanceSeconds(1.0f);
        EXPECT_EQ(sponge.position(), (Vector3{-1.5f, -1.5f, 0})) << "brought in";
        EXPECT_TRUE(bar.gameObject().activeSelf());

        // First row, then let the bar settle: it shows the share laid back.
        h.touch(0).Down(room.px({-1.5f, -1.5f, 0}));
        // The 1-unit sponge sweeps x from -2 to 2 and y from -2 to -1, at most 4 of the card's 16
        // square units. That is a quarter, short of the 0.3 share that ends the step.
        h.touch(0).MoveTo(room.px({1.5f, -1.5f, 0}), 40);
        h.touch(0).Up();
        h.AdvanceSeconds(0.5f);
        const float p = cat.progress->GetProgress();
        EXPECT_FALSE(sope.isCompleted);
        // The card measures every frame and each measure restarts the fill, so it
        // closes in on the value.
        EXPECT_NEAR(bar.fillBar->fillAmount, c.mode == Mode::Restore ? 1 - p : p, 0.01f);
        // Keeps the comparison above from passing on an untouched card, where the bar and the
        // expected share would both be about 0.
        EXPECT_GT(bar.fillBar->fillAmount, 0.1f);

        // Another stroke over the next rows, a frame at a time until done.
        std::vector<Vector3> path;
        // Three rows, at y = -0.5, 0.5 and 1.5, joined by two short climbs. That makes 5 legs of
        // 30 points, 150 in all; the row at -1.5 was done by the first stroke.
        const Vector3 corners[] = {{1.5f, -0.5f, 0}, {-1.5f, -0.5f, 0}, {-1.5f, 0.5f, 0},
                                   {1.5f, 0.5f, 0},  {1.5f, 1.5f, 0},   {-1.5f, 1.5f, 0}};
        for (size_t k = 1; k < std::size(corners); ++k)
            for (int f = 1; f <= 30; ++f) path.push_back(Vector3::Lerp(corners[k - 1], corners[k], f / 30.0f));
        h.touch(0).Down(room.px(corners[0]));
        // Declared outside the loop because the check after completion goes on from the same point
        // of the path.
        size_t i = 0;
        while (i < path.size() && !sope.isCompleted) h.touch(0).MoveTo(room.px(path[i++]));
        ASSERT_TRUE(sope.isCompleted);
        if (c.crossesBelow)
            m.ExpectDoneFirstWhen([](float v) { return v <= 0.7f; });
        else
            m.ExpectDoneFirstWhen([](float v) { return v >= 0.7f; });
        EXPECT_FALSE(bar.gameObject().activeSelf()) << "reported to the bar";
        EXPECT_EQ(h.log().Count("Completed"), 1);

        // Ten unused points must remain, or the check that a done step ignores the finger would
        // have too little movement to show anything.
        ASSERT_LE(i + 10, path.size()) << "done with path to spare";
        const int marked = cat.Marked();
        const Vector3 spongeAt = sponge.position();
        for (size_t end = std::min(path.size(), i + 10); i < end; ++i) h.touch(0).MoveTo(room.px(path[i]));
        EXPECT_EQ(cat.Marked(), marked) << "a done step ignores the finger";
        EXPECT_EQ(sponge.position(), spongeAt);
        EXPECT_TRUE(room.catHappy());
        h.touch(0).Up();
        // The step is done but OnComp has not been raised: the event belongs to the end of the
        // exit, not to the threshold.
        EXPECT_EQ(next, 0);
        h.AdvanceSeconds(1.3f);   // 0.2 s, then 1.0 s out
        EXPECT_EQ(next, 1);
        EXPECT_EQ(sponge.position(), (Vector3{5, -4, 0}));
        EXPECT_FLOAT_EQ(visual.color.a, c.mode == Mode::Erase ? 0.0f : 1.0f) << "faded in Erase mode only";
    }
}

// The gun follows the finger exactly (a move speed of one frame).
struct GunRig {
    // The order of the members matters: the room needs the harness, the card, services and pad
    // need the room, and the gun and its component need the pad.
    engine::testing::Harness& h;
    catrig::Room room{h};
    rig::Card card = CatCard(room.scene, Mode::Erase, 48);
    FeedbackServices services = BuildFeedbackServices(room.scene);
    engine::GameObject& pad = room.Pad("Rinse step", {0, 0, 0}, {6, 6});
    engine::Transform& gun = room.scene.CreateObject("Gun", &pad.transform()).transform();
    WaterGun& water = pad.AddComponent<WaterGun>();
    int gunDone = 0;

    explicit GunRig(engine::testing::Harness& harness) : h(harness) {
        // Must be created before GetChild(0) below, which picks it up as the gun's first child.
        room.scene.CreateObject("Hit point", &gun);
        water._ScratchCardManager = card.manager;
        water.Gun = gun;
        water.WaterHitPoint = gun.GetChild(0);
        // Speed times frame time comes to 1, the whole distance in one frame. With a step of 1/50
        // s, for example, the speed is 50 and 50 x 1/50 = 1.
        water.toolMoveSpeed = 1 / h.frameStep();
        water.SpraySound = engine::AudioClip::Make("spray", 1.0f);
        water.OnComplete.AddListener([this] { ++gunDone; });
    }

    // Around the card: the 3-unit spray covers it all on the last leg.
    void SprayAround() {
        // The spray reaches 1.5 units from its centre, so centres at -0.5 and 0.5 touch the card's
        // edges at -2 and 2. The finger is left down, so a caller can test what happens before the
        // lift and must lift it itself.
        h.touch(0).Down(room.px({-0.5f, -0.5f, 0}));
        for (Vector3 p : {Vector3{0.5f, -0.5f, 0}, Vector3{0.5f, 0.5f, 0}, Vector3{-0.5f, 0.5f, 0}})
            h.touch(0).MoveTo(room.px(p), 30);
    }
    bool loopPlaying() const { return services.sound->sfxLoopSource->isPlaying(); }
};

TEST(WaterGunTest, CompletesAtNinetyEightPercentWithoutABar) {
    engine::testing::Harness h;
    GunRig g(h);
    g.pad.SetActive(true);
    Measures m;
    m.Watch(*g.card.progress, g.water.isComplete);
    h.StepFrames(2);

    g.SprayAround();
    m.ExpectDoneFirstWhen([](float v) { return v >= 0.98f; });
    EXPECT_EQ(h.log().Count("Completed Water Gun"), 1);
    // The single match is the gun's own line checked above, which contains this word; a report
    // from a bar would add a second.
    EXPECT_EQ(h.log().Count("Completed"), 1) << "no bar reports";
    EXPECT_FALSE(g.loopPlaying()) << "the spray stops at completion";
    h.touch(0).Up();
    // The event is not raised at the threshold: it is still 0 after the lift and must be exactly 1
    // after the wait.
    EXPECT_EQ(g.gunDone, 0);
    h.AdvanceSeconds(0.45f);
    EXPECT_EQ(g.gunDone, 1);
    EXPECT_EQ(g.gun.localPosition(), (Vector3{0, 0, 0})) << "back at rest";
}

TEST(WaterGunTest, WithoutACardManagerLogsAndDisablesItself) {
    engine::testing::Harness h;
    catrig::Room room(h);
    engine::GameObject& pad = room.Pad("Rinse step", {0, 0, 0}, {6, 6});
    WaterGun& water = pad.AddComponent<WaterGun>();
    pad.SetActive(true);
    h.StepFrame();
    EXPECT_EQ(h.log().Count("WaterGun: _ScratchCardManager is null!"), 1);
    EXPECT_FALSE(water.enabled());
}

// The gun and the rinse step both follow one card, with thresholds of 0.98 and 0.7. The rinse gets
// there first and sets the gun's isComplete itself, which keeps the gun from running its own
// ending later in the same stroke.
TEST(CatMudTest, EndsTheRinseAtSeventyPercentAndLocksTheGun) {
    engine::testing::Harness h;
    GunRig g(h);
    ProcessStepUI& bar = g.room.Bar();
    auto& mudObject = g.room.scene.CreateObject("Mud");
    auto& mud = mudObject.AddComponent<engine::SpriteRenderer>();
    auto& toolShown = g.room.scene.CreateObject("Gun picture");
    toolShown.SetActive(false);
    engine::GameObject& step = g.room.scene.CreateObject("Rinse");
    step.SetActive(false);
    CatMud& rinse = step.AddComponent<CatMud>();
    rinse._EraseProgress = g.card.progress;
    rinse.DragObj = g.water;
    rinse.Tool = toolShown;
    rinse.PosIn = g.room.Anchor("In", {0, 0, 0});
    rinse.PosOut = g.room.Anchor("Out", {6, 0, 0});
    rinse.SwellRust = mud;
    rinse.processUI = bar;
    int next = 0;
    rinse.OnComplete.AddListener([&] { ++next; });
    g.pad.SetActive(true);
    step.SetActive(true);
    Measures m;
    m.Watch(*g.card.progress, rinse._isCompleted);
    h.StepFrames(2);
    EXPECT_TRUE(toolShown.activeSelf());
    EXPECT_TRUE(bar.gameObject().activeSelf());

    g.SprayAround();
    m.ExpectDoneFirstWhen([](float v) { return v >= 0.7f; });
    EXPECT_TRUE(g.water.isComplete) << "the gun is locked";
    EXPECT_EQ(h.log().Count("complete"), 1);
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "reported to the bar";
    // SprayAround would cover the whole card if the gun kept working, so a measure below 0.98 also
    // shows that the spraying stopped partway.
    EXPECT_LT(g.card.progress->GetProgress(), 0.98f) << "ended before the gun's own threshold";

    // The finger is still down: the loop goes on, but nothing moves or sprays.
    const int marked = g.card.Marked();
    // Taken in local space, relative to the pad, so it shows the gun's own movement and not that
    // of the pad, which is what leaves at the end.
    const Vector3 gunAt = g.gun.localPosition();
    h.touch(0).MoveTo(g.room.px({-0.5f, -0.5f, 0}), 10);
    EXPECT_EQ(g.card.Marked(), marked);
    EXPECT_EQ(g.gun.localPosition(), gunAt) << "the gun no longer follows the finger";
    EXPECT_TRUE(g.loopPlaying());
    h.touch(0).Up();
    EXPECT_FALSE(g.loopPlaying());
    EXPECT_TRUE(g.room.catHappy());

    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(mudObject.activeSelf()) << "the mud faded and was hidden";
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(g.pad.transform().position(), (Vector3{6, 0, 0})) << "the gun left";
    EXPECT_EQ(g.gunDone, 0) << "the gun's own completion never runs";
    EXPECT_EQ(h.log().Count("Completed Water Gun"), 0);
    // Checked again after the gun has left, so a second OnComplete raised during the exit would be
    // caught.
    EXPECT_EQ(next, 1);
}

}  // namespace
