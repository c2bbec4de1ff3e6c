// The fireplace's trash, cement and paint steps played with scripted touches.
#include <gtest/gtest.h>

#include <vector>

#include "FireRig.h"
#include "engine/anim/ParticleSystem.h"
#include "game/FirePlace/CementWork.h"
#include "game/FirePlace/DragAbleTrash.h"
#include "game/FirePlace/PaintWork.h"
#include "game/FirePlace/TrashWork.h"

using fire::Vector2;
using fire::Vector3;

namespace {

// Every effect sits at the origin, because these tests only ask whether it is playing, not where.
engine::ParticleSystem& Effect(fire::Room& room, const char* name) {
    auto& fx = room.Anchor(name, {0, 0, 0}).gameObject().AddComponent<engine::ParticleSystem>();
    fx.playOnAwake = false;
    return fx;
}

// A crack and its wet cement at one point; the cement starts hidden.
BreakePice Crack(fire::Room& room, Vector3 at) {
    // The crack and the cement are separate sprites on one point, so their opacities can be
    // checked independently while the tool reaches both at once.
    BreakePice r;
    r.breakSp = room.Sprite("Crack", at);
    r.wetSp = room.Sprite("Wet", at, 0.0f);
    return r;
}

// Covers the last listed crack during the opening blink and the other two in a second drag, then
// follows drying, the event and the exit. Covering and completing are separate stages here, with
// the drying delay between them.
TEST(CementWorkTest, CoversOneCrackPerDragEventThenDriesAndLeaves) {
    engine::testing::Harness h;
    fire::Room room(h);
    ProcessStepUI& bar = room.Bar();
    engine::GameObject& pad = room.Pad("Cement step");
    auto& step = pad.AddComponent<CementWork>();
    engine::Transform& spatula = room.Anchor("Spatula", {-3, -3, 0});
    step.Spatula = spatula;
    step.PosIn = room.Anchor("In", {-2, -2, 0});
    step.PosOut = room.Anchor("Out", {5, -4, 0});
    engine::ParticleSystem& stars = Effect(room, "Stars");
    step.SpatulaParticle = stars;
    step.CementSound = fire::Room::Clip("cement");
    step.StarSound = fire::Room::Clip("star");
    step.processUI = bar;
    step.moveSpeed = 1.0f / h.frameStep();   // the spatula keeps up with the finger
    engine::GameObject& hint = room.scene.CreateObject("Hint");
    hint.SetActive(false);
    step.DragHint = hint;
    // The first two lie within reach of one point; the first is listed first.
    step.AllCements = {Crack(room, {0, 2, 0}), Crack(room, {0.3f, 2, 0}), Crack(room, {-2, 1, 0})};
    // The copied entries still refer to the same sprites, so opacity can be read through r.
    // Whether a crack is covered is read from step.AllCements, the step's own list.
    std::vector<BreakePice> r = step.AllCements;
    fire::Raised done;
    done.Listen(step.OnComp);
    pad.SetActive(true);

    h.StepFrame();
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_TRUE(hint.activeSelf());
    h.AdvanceSeconds(0.25f);
    EXPECT_GT(r[0].wetSp->color.a, 0.9f) << "the wet cement blinks where it will go";
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(spatula.position(), (Vector3{-2, -2, 0}));

    // Covered while the hint still blinks: the cement stays once it ends.
    room.Press({-2, -2, 0});
    EXPECT_FALSE(hint.activeSelf());
    // This crack is third in the list but is covered first: list order only decides between cracks
    // that are in reach together.
    room.MoveTo({-2, 1, 0}, 1);
    EXPECT_TRUE(step.AllCements[2].isCover);
    EXPECT_EQ(step.coveredCount, 1);
    EXPECT_EQ(room.fx.vibrator->curVibType, VibrationType::vibType::success);
    room.Lift();
    // Waits until the blink is over, since the blink also drives the opacity of the wet cement and
    // must not undo a crack covered meanwhile.
    h.AdvanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(r[2].wetSp->color.a, 1.0f);
    EXPECT_FLOAT_EQ(r[2].breakSp->color.a, 0.0f);
    EXPECT_FLOAT_EQ(r[0].wetSp->color.a, 0.0f) << "uncovered cement hides after the blink";
    EXPECT_NEAR(bar.fillBar->fillAmount, 1.0f / 3.0f, 1e-4f);

    // A new press keeps the bar; one drag event in reach of two cracks covers
    // the first listed only, the next event the other.
    room.Press(spatula.position());
    // One frame is stepped after the press so that a bar reset by the new drag would be seen.
    h.StepFrame();
    EXPECT_NEAR(bar.fillBar->fillAmount, 1.0f / 3.0f, 1e-4f);
    // The point is 0.2 from the first crack and 0.1 from the second, so the nearer one loses to
    // the one listed first.
    room.MoveTo({0.2f, 2, 0}, 1);
    EXPECT_TRUE(step.AllCements[0].isCover);
    EXPECT_FALSE(step.AllCements[1].isCover);
    // A move of 0.05 is enough for a new drag event. Both cracks are still close, but the first is
    // covered already, so the second gets its turn.
    room.MoveTo({0.25f, 2, 0}, 1);
    EXPECT_TRUE(step.AllCements[1].isCover);
    EXPECT_TRUE(step.drying);
    EXPECT_FALSE(step.isCompleted);

    // Turns dryDelay into whole frames, with two to spare for rounding down. The finger stays
    // down, so drying must not depend on a release.
    h.touch(0).Hold(static_cast<int>(step.dryDelay / h.frameStep()) + 2);
    EXPECT_EQ(h.audio().Count("cement"), 1);
    EXPECT_EQ(h.audio().Count("star"), 1);
    EXPECT_TRUE(stars.isPlaying());
    EXPECT_EQ(done.count, 0);
    h.touch(0).Hold(static_cast<int>(0.5f / h.frameStep()) + 1);
    // The event comes half a second after the stars and before the spatula has arrived; its final
    // position is only checked later. Listeners must not assume that the tool is already out.
    EXPECT_EQ(done.count, 1) << "raised as the spatula sets off";
    EXPECT_TRUE(step.isCompleted);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    room.Lift();
    EXPECT_FALSE(stars.isPlaying());
    h.AdvanceSeconds(0.75f);
    EXPECT_EQ(spatula.position(), (Vector3{5, -4, 0}));

    // Done: the pointer changes nothing.
    room.Press({0, 0, 0});
    room.MoveTo({-2, 1, 0});
    room.Lift();
    EXPECT_EQ(spatula.position(), (Vector3{5, -4, 0}));
    EXPECT_EQ(done.count, 1);
}

// Follows the same layout as the cement test, but the wet sprites run the other way: painting
// takes their opacity to 0, while unpainted patches stay at 1 after the blink.
TEST(PaintWorkTest, PaintsOnlyPatchesThatShowAndLeavesAfterTheLast) {
    engine::testing::Harness h;
    fire::Room room(h);
    ProcessStepUI& bar = room.Bar();
    engine::GameObject& pad = room.Pad("Paint step");
    auto& step = pad.AddComponent<PaintWork>();
    engine::Transform& brush = room.Anchor("Brush", {-3, -3, 0});
    step.Brush = brush;
    step.PosIn = room.Anchor("In", {-2, -2, 0});
    step.PosOut = room.Anchor("Out", {5, -4, 0});
    engine::ParticleSystem& drops = Effect(room, "Drops");
    step.PaintParticle = drops;
    step.PaintSound = fire::Room::Clip("paint");
    step.processUI = bar;
    step.moveSpeed = 1.0f / h.frameStep();
    step.AllCements = {Crack(room, {0, 2, 0}), Crack(room, {0.3f, 2, 0}), Crack(room, {-2, 1, 0})};
    std::vector<BreakePice> r = step.AllCements;
    fire::Raised done;
    done.Listen(step.OnComp);
    pad.SetActive(true);
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(brush.position(), (Vector3{-2, -2, 0}));

    // Painted while the patches still blink: it stays painted.
    room.Press({-2, -2, 0});
    EXPECT_TRUE(drops.isPlaying());
    room.MoveTo({-2, 1, 0}, 1);
    EXPECT_TRUE(step.AllCements[2].isCover);
    EXPECT_EQ(h.audio().Count("paint"), 1);
    room.Lift();
    EXPECT_FALSE(drops.isPlaying());
    h.AdvanceSeconds(0.5f);
    EXPECT_FLOAT_EQ(r[2].wetSp->color.a, 0.0f);
    EXPECT_FLOAT_EQ(r[0].wetSp->color.a, 1.0f) << "the blink ends fully shown";

    // A patch that shows no wet cement cannot be painted.
    r[1].wetSp->color.a = 0.05f;
    // The blink has ended by now, so nothing puts back the low opacity that was just set by hand
    // on the second patch.
    room.Press(brush.position());
    room.MoveTo({0.2f, 2, 0}, 1);
    EXPECT_TRUE(step.AllCements[0].isCover);
    // The brush now stands right on the second patch, so reach cannot be why it is refused; only
    // its opacity of 0.05 can.
    room.MoveTo({0.3f, 2, 0}, 4);
    EXPECT_FALSE(step.AllCements[1].isCover);
    EXPECT_EQ(step.paintedCount, 2);
    h.touch(0).Hold(40);
    EXPECT_NEAR(bar.fillBar->fillAmount, 2.0f / 3.0f, 1e-4f);

    r[1].wetSp->color.a = 1.0f;
    // Making the patch visible is followed by a nudge of 0.01, which gives the step a fresh drag
    // event to paint on.
    room.MoveTo({0.31f, 2, 0}, 1);
    ASSERT_TRUE(step.isCompleted);
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "reported at once";
    room.Lift();
    // Checks 0.05 s before and 0.05 s after outDelay, so the event is held to that delay from both
    // sides.
    h.AdvanceSeconds(step.outDelay - 0.05f);
    EXPECT_EQ(done.count, 0);
    h.AdvanceSeconds(0.1f);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(h.log().Contains("✅ Painting complete!"));
    h.AdvanceSeconds(0.65f);
    EXPECT_EQ(brush.position(), (Vector3{5, -4, 0}));
    EXPECT_LT(r[1].wetSp->color.a, 0.01f);
    EXPECT_EQ(done.count, 1);
}

// Set-up shared by the trash test: it builds the bin, the landing point, the pieces and the step,
// and keeps raw pointers to them. The scene owns the objects, so the room must outlive this
// struct.
struct Trash {
    fire::Room& room;
    TrashWork* step = nullptr;
    ProcessStepUI* bar = nullptr;
    engine::Transform* bin = nullptr;
    engine::Transform* landing = nullptr;
    std::vector<DragAbleTrash*> pieces;
    fire::Raised done;

    // The step's object stays inactive until every field, piece and listener is in place. The
    // pieces are activated first, so they already exist as active objects when the step starts.
    Trash(fire::Room& r, std::vector<Vector3> at) : room(r) {
        bar = &room.Bar();
        engine::GameObject& o = room.scene.CreateObject("Trash step");
        o.SetActive(false);
        step = &o.AddComponent<TrashWork>();
        bin = &room.Anchor("Bin", {5, -3, 0});
        // A child of the bin, 0.3 above it, so it moves along: with the bin in at (2, -2), pieces
        // aim from (2, -1.7).
        landing = &room.Anchor("Landing", {5, -2.7f, 0}, bin);
        step->dustBin = *bin;
        step->trashPos = *landing;
        step->posIn = {2, -2, 0};
        step->posOut = {6, -3, 0};
        step->processUI = *bar;
        step->dustBinFX = room.Anchor("Puff", {2, -2, 0}).gameObject().AddComponent<engine::ParticleSystem>();
        for (Vector3 p : at) {
            engine::GameObject& piece = room.Pad("Piece", p, {0.6f, 0.6f});
            // The collider starts disabled, so the later check that it is enabled proves that
            // joining the step switched it on.
            piece.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
            pieces.push_back(&piece.AddComponent<DragAbleTrash>());
            piece.SetActive(true);
            step->draggableTrash.push_back(*pieces.back());
        }
        done.Listen(step->OnComplete);
        o.SetActive(true);
    }

    // Drags a piece from where it lies to `to` in `frames` frames.
    void Drag(DragAbleTrash& piece, Vector3 to, int frames = 10) {
        // The release comes at the end even if the piece was taken on the way, so each successful
        // drag also tests a release on a finished piece.
        room.Press(piece.transform().position());
        room.MoveTo(to, frames);
        room.Lift();
    }
};

TEST(TrashWorkTest, PiecesJumpIntoTheBinAndTheBinLeavesOnceAfterTheLast) {
    engine::testing::Harness h;
    fire::Room room(h);
    Trash t(room, {{-2, 0, 0}, {0, 1, 0}, {-1, 2, 0}});
    DragAbleTrash& a = *t.pieces[0];
    DragAbleTrash& b = *t.pieces[1];
    DragAbleTrash& c = *t.pieces[2];
    EXPECT_TRUE(t.bar->gameObject().activeSelf()) << "shown with the step";
    h.StepFrame();
    EXPECT_TRUE(a.col->enabled()) << "joined pieces take the pointer";
    EXPECT_EQ(a.trashWork.get(), t.step);
    h.AdvanceSeconds(0.6f);
    EXPECT_EQ(t.bin->position(), (Vector3{2, -2, 0}));

    // Dropped short of the bin: back where it lay at once, with a failure pulse.
    room.Press({-2, 0, 0});
    EXPECT_EQ(room.fx.vibrator->curVibType, VibrationType::vibType::selection);
    // The point (1, -1) is about 1.41 from the bin at (2, -2), which is too far for the piece to
    // be taken.
    room.MoveTo({1, -1, 0}, 10);
    EXPECT_GT(a.transform().position().x, 0.5f) << "follows the finger";
    room.Lift();
    EXPECT_EQ(a.transform().position(), (Vector3{-2, 0, 0}));
    EXPECT_EQ(room.fx.vibrator->curVibType, VibrationType::vibType::failure);

    // Into the bin: it is taken during the drag, and the release leaves it be.
    t.Drag(a, {2, -2, 0});
    EXPECT_TRUE(a.isCompleted);
    EXPECT_FALSE(a.col->enabled());
    EXPECT_EQ(t.step->collectedCount, 1);
    EXPECT_NE(a.transform().position(), (Vector3{-2, 0, 0}));
    h.AdvanceSeconds(t.step->flySpeed + 0.05f);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // The first piece lands one offset of 0.2 above the landing point. The bin is still in, so the
    // landing point can be read live here.
    EXPECT_LT((a.transform().position() - (t.landing->position() + Vector3{0, 0.2f, 0})).magnitude(), 1e-4f);
    EXPECT_LT((a.transform().localScale() - Vector3{0.7f, 0.7f, 0.7f}).magnitude(), 1e-4f);
    EXPECT_NEAR(t.bar->fillBar->fillAmount, 1.0f / 3.0f, 1e-4f);

    // Two pieces in within one flight: the step completes once.
    t.Drag(b, {2, -2, 0}, 6);
    t.Drag(c, {2, -2, 0}, 6);
    // Pieces are counted when they are taken, not when they land, so the count is already 3 while
    // allCollected stays false until the flights are over.
    EXPECT_EQ(t.step->collectedCount, 3);
    EXPECT_FALSE(t.step->allCollected);
    h.AdvanceSeconds(t.step->flySpeed);
    EXPECT_TRUE(t.step->allCollected);
    EXPECT_FALSE(t.bar->gameObject().activeSelf());
    EXPECT_EQ(t.done.count, 0) << "raised when the bin is out";
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(t.done.count, 1);
    EXPECT_EQ(t.bin->position(), (Vector3{6, -3, 0}));
    EXPECT_FALSE(c.gameObject().activeSelf());
    // The bin has left for (6, -3) and taken the landing point along, so the expected place is
    // written out: -1.7 + 3 x 0.2 = -1.1. It also shows that landed pieces do not travel with the
    // bin.
    EXPECT_LT((c.transform().position() - (Vector3{2, -1.7f, 0} + Vector3{0, 0.6f, 0})).magnitude(), 1e-4f)
        << "the third lands 3 x offsetY above the landing point";
}

}  // namespace
