// The cat's pointer steps: the shampoo bottle that pours by itself once it
// is brought to the cat, the things pulled off the cat, and the dress-up
// pickers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CatRig.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Cat/CatGamePlay.h"
#include "game/Cat/CatShampo.h"
#include "game/Cat/DragItem.h"
#include "game/Cat/ItemsDragAbleControler.h"
#include "game/Core/OutlineIndicator.h"

using catrig::Vector2;
using catrig::Vector3;

namespace {

TEST(CatShampoTest, PoursOnceTheBottleReachesTheCatThenLeavesAndCompletes) {
    engine::testing::Harness h;
    catrig::Room room(h);
    engine::Transform& bottle = room.Anchor("Bottle", {-3, -3, 0});
    auto& hint = room.scene.CreateObject("Hint", &bottle);
    // The hint rides on the bottle at a fixed offset, and it is the hint's distance to PointArea
    // that matters, not the bottle's. With the bottle at (1.5, 1.5) the hint is right on the cat's
    // head at (2, 2).
    hint.transform().SetLocalPosition({0.5f, 0.5f, 0});
    hint.SetActive(false);
    engine::Transform& foam = room.Anchor("Foam", {2, 2, 0});
    engine::GameObject& pad = room.Pad("Shampoo step", {0, 0, 0}, {8, 8});
    CatShampo& step = pad.AddComponent<CatShampo>();
    step.shampo = bottle;
    step.Hint = hint;
    step.PointArea = room.Anchor("Cat head", {2, 2, 0});
    step.root = room.Anchor("Pour", {2, 3, 0});
    step.sope = foam;
    step.PosIn = room.Anchor("In", {-2, -2, 0});
    step.PosOut = room.Anchor("Out", {6, -3, 0});
    int done = 0;
    float doneAt = -1;
    step.OnComplete.AddListener([&] {
        ++done;
        // The time is noted inside the event, since done is only looked at after a long advance
        // that would hide when it was raised.
        doneAt = engine::Time::time();
    });
    pad.SetActive(true);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(bottle.position(), (Vector3{-2, -2, 0})) << "brought in over moveDuration";
    EXPECT_TRUE(hint.activeSelf());

    // Drag toward the cat a frame at a time until the pour takes over.
    h.touch(0).Down(room.px({-2, -2, 0}));
    float pourAt = -1;
    for (int i = 1; i <= 60 && pourAt < 0; ++i) {
        // If the bottle keeps up with the finger, the hint starts 3.5 units short on both axes,
        // 4.95 in a straight line. At i = 47 it is 1.07 away and at i = 48 it is 0.99, so the pour
        // should begin well before the 60 moves run out.
        h.touch(0).MoveTo(room.px(Vector3{-2, -2, 0} + Vector3{3.5f, 3.5f, 0} * (i / 60.0f)));
        if (step.isWorking) pourAt = engine::Time::time();
    }
    ASSERT_GE(pourAt, 0) << "the pour starts during the drag";
    EXPECT_LT(engine::Vector3::Distance(hint.transform().position(), step.PointArea->position()), 1.0f);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(room.catAnimator.GetBool("Working"));

    // Later input changes nothing: the routine owns the bottle.
    h.touch(0).MoveTo(room.px({-4, 0, 0}), 20);
    // Both a drag in progress and a fresh press are tried, as either could pull the bottle off the
    // pour position.
    h.touch(0).Up();
    h.touch(0).Down(room.px({0, 0, 0}));
    h.touch(0).MoveTo(room.px({-3, 3, 0}), 20);
    h.touch(0).Up();
    EXPECT_EQ(bottle.position(), (Vector3{2, 3, 0}));
    EXPECT_NEAR(bottle.eulerAngles().z, 27.0f, 1e-3f);

    h.AdvanceSeconds(3.0f);
    ASSERT_EQ(done, 1);
    // The fixed parts add up to 1.9 s, and the move out adds moveDuration. The lower bound is
    // strict; the upper one allows less than five frames more, because waits end on frame
    // boundaries.
    const float expected = 0.2f + 1.5f + step.moveDuration + 0.2f;
    EXPECT_GE(doneAt - pourAt, expected);
    EXPECT_LT(doneAt - pourAt, expected + 5 * h.frameStep()) << "plus the frame waits only";
    EXPECT_EQ(foam.localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(bottle.position(), (Vector3{6, -3, 0}));
    EXPECT_TRUE(step.workingDone);
    EXPECT_FALSE(room.catAnimator.GetBool("Working"));
    EXPECT_TRUE(room.catHappy());
}

// The OnComplete listener keeps this object's address, so an Items must stay where it was built
// and not be copied or moved while the step can still complete.
struct Items {
    catrig::Room& room;
    ItemsDragAbleControler* step = nullptr;
    std::vector<DragItem*> pieces;
    ProcessStepUI* bar = nullptr;
    int done = 0;

    Items(catrig::Room& r, std::vector<Vector3> at) : room(r) {
        auto outline = std::make_shared<engine::AnimatorController>();
        outline->states.push_back({.name = "Idle"});
        outline->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
        bar = &room.Bar();
        // Unlike the pads, this object is active from the start. Its bar, listener and pieces are
        // all set before the caller steps the first frame.
        auto& stepObject = room.scene.CreateObject("Pull off");
        step = &stepObject.AddComponent<ItemsDragAbleControler>();
        step->processUI = bar;
        step->OnComplete.AddListener([this] { ++done; });
        for (Vector3 p : at) {
            engine::GameObject& o = room.Pad("Leaf", p, {0.5f, 0.5f});
            o.AddComponent<engine::SpriteRenderer>();
            auto& anim = o.AddComponent<engine::Animator>();
            anim.runtimeAnimatorController = outline;
            anim.SetEnabled(false);
            auto& hint = o.AddComponent<OutlineIndicator>();
            DragItem& piece = o.AddComponent<DragItem>();
            piece.OutlineIndicator = hint;
            o.SetActive(true);
            pieces.push_back(&piece);
            // Listing a piece does not join it yet: its dragAbleControler is set later by the
            // step, and until then the piece ignores drags.
            step->DragAbleObjects.push_back(piece);
        }
    }

};

// Drags from `from` to `to` and back to `back`, then lifts.
void Drag(engine::testing::Harness& h, const catrig::Room& room, Vector3 from, Vector3 to, Vector3 back) {
    h.touch(0).Down(room.px(from));
    h.touch(0).MoveTo(room.px(to), 10);
    h.touch(0).MoveTo(room.px(back), 10);
    h.touch(0).Up();
}

TEST(ItemsStepTest, CompletesOnceEveryPieceIsPulledOff) {
    engine::testing::Harness h;
    catrig::Room room(h);
    Items items(room, {{-1, 0, 0}, {1, 0, 0}});
    DragItem& a = *items.pieces[0];
    DragItem& b = *items.pieces[1];
    h.StepFrame();

    // Too early: the step has not joined its pieces, so the drag is ignored.
    Drag(h, room, {-1, 0, 0}, {-1, -2, 0}, {-1, -2, 0});
    EXPECT_FALSE(a.pickedUp);
    EXPECT_FALSE(a.GetComponent<engine::Rigidbody2D>()) << "no piece falls uncounted";
    EXPECT_EQ(a.transform().position(), (Vector3{-1, 0, 0}));
    // The pieces are joined only after a short delay, which the single frame and the ignored drag
    // above did not use up.
    h.AdvanceSeconds(0.3f);
    ASSERT_TRUE(a.dragAbleControler);
    EXPECT_EQ(items.step->TotalCount, 2);
    EXPECT_TRUE(a.OutlineIndicator->_animator->GetBool("Fade"));

    // Released where it was picked up still counts.
    Drag(h, room, {-1, 0, 0}, {-1, -2, 0}, {-1, 0, 0});
    // The piece ends where it began, so the count cannot rest on the distance between pick-up and
    // release.
    EXPECT_TRUE(a.pickedUp);
    EXPECT_EQ(a.GetComponent<engine::SpriteRenderer>()->sortingOrder, 20);
    EXPECT_EQ(a.GetComponent<engine::Rigidbody2D>()->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(items.step->count, 1);
    h.AdvanceSeconds(0.3f);
    // One piece of two, 1 / 2 = 0.5, read after a wait so that the fill has settled.
    EXPECT_FLOAT_EQ(items.bar->fillBar->fillAmount, 0.5f);
    EXPECT_EQ(items.done, 0);

    // The drag moves the piece by the finger, keeping the grab offset.
    h.touch(0).Down(room.px({1.1f, 0.1f, 0}));
    h.touch(0).MoveTo(room.px({2.1f, 2.1f, 0}), 10);
    // The press is at (1.1, 0.1) on a piece at (1, 0). If the drag begins on the first of the ten
    // frames, the finger is then at (1.2, 0.3) and the offset is (-0.2, -0.3), about 0.36 long.
    EXPECT_LT(b.offset.magnitude(), 0.5f) << "taken as the drag began";
    // A depth in the offset would push the piece out of the z = 0 plane as it is dragged.
    EXPECT_EQ(b.offset.z, 0.0f);
    EXPECT_NEAR(b.transform().position().x, 2.1f + b.offset.x, 0.02f);
    EXPECT_NEAR(b.transform().position().y, 2.1f + b.offset.y, 0.02f);
    h.touch(0).Up();
    EXPECT_EQ(items.done, 1);
    EXPECT_FALSE(items.bar->gameObject().activeSelf()) << "reported to the bar";
    // The animator needs a frame to act on the trigger before its state can be read.
    h.StepFrame();
    EXPECT_TRUE(room.catHappy());

    // A piece pulled off takes no second count.
    Drag(h, room, b.transform().position(), {0, -3, 0}, {0, -3, 0});
    EXPECT_EQ(items.step->count, 2);
    EXPECT_EQ(items.done, 1);
    h.AdvanceSeconds(3.0f);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
}

// With no pieces, the count and the total are both 0, so a plain comparison of the two would call
// the step complete. This holds the rule that an empty step raises nothing.
TEST(ItemsStepTest, EmptyStepNeverCompletes) {
    engine::testing::Harness h;
    catrig::Room room(h);
    Items items(room, {});
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(items.step->TotalCount, 0);
    EXPECT_EQ(items.done, 0);
}

TEST(CatGamePlayTest, PickersPutTheChosenSprite) {
    engine::testing::Harness h;
    catrig::Room room(h);
    // Each call makes three new sprites, so comparing pointers tells both which list and which
    // index a sprite came from.
    auto sprites = [] {
        std::vector<std::shared_ptr<engine::Sprite>> v;
        for (int i = 0; i < 3; ++i) v.push_back(engine::Sprite::Create(rig::Brush(1, 1), {}, {0.5f, 0.5f}, 100));
        return v;
    };
    auto& dress = room.scene.CreateObject("Dress up").AddComponent<CatGamePlay>();
    dress.Romal = room.scene.CreateObject("Scarf").AddComponent<engine::SpriteRenderer>();
    dress.LensLeft = room.scene.CreateObject("Left").AddComponent<engine::SpriteRenderer>();
    dress.LensRIght = room.scene.CreateObject("Right").AddComponent<engine::SpriteRenderer>();
    dress.RomalImages = sprites();
    dress.LensleftImages = sprites();
    dress.LensRightImages = sprites();

    // One index sets both lenses, each from its own list, so the two lists must run in the same
    // order.
    dress.SetLens(2);
    EXPECT_EQ(dress.LensLeft->sprite, dress.LensleftImages[2]);
    EXPECT_EQ(dress.LensRIght->sprite, dress.LensRightImages[2]);
    dress.SetRomal(1);
    EXPECT_EQ(dress.Romal->sprite, dress.RomalImages[1]);

    dress.SetRomal(3);   // past the list: logged, nothing changes
    EXPECT_EQ(dress.Romal->sprite, dress.RomalImages[1]);
    // Exactly one error in the whole test: the valid picks logged none, and index 3 in a list of
    // three (0 to 2) logged one.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
