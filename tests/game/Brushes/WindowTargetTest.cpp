// The window's target tools: the board hammer, the pane hammer and the
// insect spray, and the insects themselves.
#include <gtest/gtest.h>

#include <memory>

#include "BrushRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Window/Scene3_Insects.h"
#include "game/Window/Window_FramHammer.h"
#include "game/Window/Window_Glass.h"
#include "game/Window/Window_Hammer.h"
#include "game/Window/Window_InsectSpray.h"

using namespace brushes;

namespace {

// Compares x and y to a thousandth of a unit and leaves z out, since the tools move in the plane.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// The controller has to declare Fade as a Bool, because the hammer turns the hint on and off
// through that parameter.
std::shared_ptr<engine::AnimatorController> HintController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({.name = "Idle", .loop = true});
    c->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
    return c;
}

// A board at `at`: its hit marker (inactive until the hammer starts) and
// the marker's swing anchor `anchorOffset` away.
engine::Transform& Board(Room& room, Vector3 at, Vector3 anchorOffset) {
    engine::GameObject& board = room.scene.CreateObject("Board");
    board.transform().SetPosition(at);
    // The marker must be the board's first child: the tests reach it with GetChild(0).
    engine::GameObject& marker = room.scene.CreateObject("Marker", &board.transform());
    marker.tag = "hitPoint";
    auto& box = marker.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {0.4f, 0.4f};
    marker.SetActive(false);
    engine::GameObject& anchor = room.scene.CreateObject("Anchor", &marker.transform());
    // Positions are set in world space, so the anchor lands at `at` plus the offset although it
    // hangs below the marker. The turn of 20 degrees gives the swing a pose of its own to reach.
    anchor.transform().SetPosition(at + anchorOffset);
    anchor.transform().SetRotation(engine::Quaternion::Euler(0, 0, 20));
    return board.transform();
}

TEST(Window_FramHammerTest, StrikesEachBoardTwiceAndCompletesOnceAtTheLast) {
    engine::testing::Harness h;
    Room room(h);
    ProcessStepUI& bar = room.Bar();
    engine::Transform& first = Board(room, {0, 0, 0}, {1, 0, 0});
    engine::Transform& second = Board(room, {1.3f, 0, 0}, {1, 1, 0});   // its marker lies on the first swing
    ToolRig<Window_FramHammer> t(room, "Hammer", {-3, -3, 0});
    Window_FramHammer& hammer = t.tool;
    hammer.processUI = bar;
    hammer.targetPoints = {first, second};
    // As the staged window state does: a handler of its own on the completion list.
    int stateSaw = 0;
    hammer.OnCompleteEvent.AddListener([&] {
        ++stateSaw;
        // These three checks pin the order at the end: the board is counted, the bar is completed,
        // the event fires, and only then does the hammer leave. A handler may rely on the count
        // and on the hammer still being active.
        EXPECT_EQ(hammer.clearedPoints, 2);
        EXPECT_EQ(h.log().Count("Completed"), 1) << "after SetComplete";
        EXPECT_TRUE(t.object.activeSelf()) << "before the jump out";
    });
    t.Enter();
    EXPECT_TRUE(first.GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(hammer.totalPoints, 2);

    t.Press();
    // Drags only until the strike begins; the hold that follows gives the contact some frames to
    // register.
    t.Through({{0, 0, 0}}, 10, [&] { return !hammer.isBusy; });
    t.HoldUntil([&] { return hammer.isBusy; });
    ASSERT_TRUE(hammer.isBusy);
    EXPECT_FALSE(t.drag.canDrag);
    EXPECT_FALSE(first.GetChild(0)->gameObject().activeSelf());
    h.touch(0).Up();
    h.AdvanceSeconds(0.32f);
    // A third of a second in, the hammer is at the first board's anchor, and it got there with the
    // finger lifted.
    ExpectNear(t.object.transform().position(), {1, 0, 0});
    h.AdvanceSeconds(0.68f);   // 1.0 s: the swings are over, the release is due
    EXPECT_EQ(hammer.clearedPoints, 0);
    // The struck board has left the list, so one of two remains. Had the touch of the second
    // marker counted during the swing, the list would be empty.
    EXPECT_EQ(hammer.targetPoints.size(), 1u) << "the second board, touched while busy, is left";
    ASSERT_TRUE(first.GetComponent<engine::Rigidbody2D>());
    EXPECT_FLOAT_EQ(first.GetComponent<engine::Rigidbody2D>()->mass, 0.2f);
    h.AdvanceSeconds(0.12f);
    // The board is freed first and counted a moment later, at about 1.1 s, and the hammer can be
    // dragged again at the same time.
    EXPECT_EQ(hammer.clearedPoints, 1);
    EXPECT_FALSE(hammer.isBusy);
    EXPECT_TRUE(t.drag.canDrag);
    h.AdvanceSeconds(0.5f);
    EXPECT_NEAR(bar.fillBar->fillAmount, 0.5f, 0.01f);
    // Back at the point it entered from, not where the player let go.
    ExpectNear(t.object.transform().position(), {-3, -3, 0});
    EXPECT_LT(first.position().y, -0.5f) << "the board falls";
    EXPECT_EQ(stateSaw, 0);

    t.Press();
    t.Through({{1.3f, 0, 0}}, 10, [&] { return !hammer.isBusy; });
    t.HoldUntil([&] { return hammer.isBusy; });
    ASSERT_TRUE(hammer.isBusy);
    h.touch(0).Up();
    // About 0.6 s and a short drag have passed since the first board came loose, so it is still
    // falling in view.
    EXPECT_TRUE(first.gameObject().activeSelf());
    h.AdvanceSeconds(1.15f);
    EXPECT_EQ(stateSaw, 1);
    EXPECT_EQ(t.completions, 1);
    h.AdvanceSeconds(0.6f);
    EXPECT_FALSE(t.object.activeSelf());
    // By now 0.12 + 0.5 + 1.15 + 0.6 = 2.37 s have passed since the board came loose, besides the
    // drag, which is more than the 2 s.
    EXPECT_FALSE(first.gameObject().activeSelf()) << "hidden 2 s after it fell";
    EXPECT_EQ(stateSaw, 1);
}

TEST(Window_FramHammerTest, WithoutBoardsItWarnsAndNeverCompletes) {
    engine::testing::Harness h;
    Room room(h);
    ToolRig<Window_FramHammer> t(room, "Hammer");
    t.Enter();
    EXPECT_EQ(h.log().Count("Hammer: chưa gán targetPoints!"), 1);
    // Dragged about as usual, since zero cleared boards out of zero must not be taken for a
    // finished step.
    t.Press();
    t.Through({{0, 0, 0}}, 10);
    h.touch(0).Up();
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(t.completions, 0);
}

// A pane at `at` whose aim is the middle of two points beside it.
Window_Glass& Pane(Room& room, Vector3 at) {
    engine::GameObject& o = room.Region("glass", at, {0.6f, 0.6f});
    o.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto& pane = o.AddComponent<Window_Glass>();
    // Two points at 0.2 and 0.4 above the pane's centre, both 0.3 to the right. Their mean is
    // (0.3, 0.3), which is where the hammer is expected for a pane at the origin.
    for (float dy : {0.2f, 0.4f}) {
        engine::GameObject& p = room.scene.CreateObject("Point", &o.transform());
        p.transform().SetPosition(at + Vector3{0.3f, dy, 0});
        pane.points.push_back(p.transform());
    }
    engine::GameObject& broken = room.scene.CreateObject("Broken", &o.transform());
    auto& hint = broken.AddComponent<engine::Animator>();
    hint.runtimeAnimatorController = HintController();
    // The hint is off until the hammer starts and enables it, and the shards stay hidden until the
    // pane breaks.
    hint.SetEnabled(false);
    pane.brokenGlass = broken;
    pane.highlightAnimator = hint;
    engine::GameObject& shards = room.scene.CreateObject("Shards", &o.transform());
    shards.SetActive(false);
    pane.particleOb = shards;
    return pane;
}

TEST(Window_HammerTest, BreaksAPaneThenReturnsBeforeTheNextAndStaysWhereDropped) {
    engine::testing::Harness h;
    Room room(h);
    ProcessStepUI& bar = room.Bar();
    Window_Glass& a = Pane(room, {0, 0, 0});
    Window_Glass& b = Pane(room, {2, 0, 0});
    ToolRig<Window_Hammer> t(room, "Hammer", {-3, -3, 0});
    Window_Hammer& hammer = t.tool;
    auto& look = room.scene.CreateObject("Look", &t.object.transform()).AddComponent<engine::SpriteRenderer>();
    // Two separate sprites of the same size, so that the pictures are told apart by identity and
    // not by looks.
    hammer.idleSp = engine::Sprite::Create(rig::Brush(2, 2), {}, {0.5f, 0.5f}, 100);
    hammer.hitSp = engine::Sprite::Create(rig::Brush(2, 2), {}, {0.5f, 0.5f}, 100);
    hammer.processUI = bar;
    hammer.totalGlass = 2;
    hammer.window_Glass = {a, b};
    hammer._shatterClips = {engine::AudioClip::Make("shatter", 0.5f)};
    int progress = 0;
    hammer.OnProgress.Add([&] { ++progress; });
    t.Enter();
    EXPECT_TRUE(a.highlightAnimator->enabled());
    EXPECT_TRUE(a.highlightAnimator->GetBool("Fade"));
    // The test does not assign the renderer: the hammer has to find the one on its child.
    EXPECT_EQ(hammer._renderer.get(), &look);

    // Dropped on nothing: it stays there.
    t.Press();
    t.Through({{-2, -1, 0}}, 10);
    h.touch(0).Up();
    h.AdvanceSeconds(0.5f);
    ExpectNear(t.object.transform().position(), {-2, -1, 0});

    t.Press();
    t.Through({{0, 0, 0}}, 10, [&] { return !hammer.isBusy; });
    t.HoldUntil([&] { return hammer.isBusy; });
    ASSERT_TRUE(hammer.isBusy);
    h.touch(0).Up();
    // The hint goes out when the hammer sets off for the pane, before the glass breaks.
    EXPECT_FALSE(a.highlightAnimator->GetBool("Fade"));
    h.AdvanceSeconds(0.15f);
    // At 0.15 s the hammer is at the aim point but the pane is whole; at 0.45 s it is broken.
    ExpectNear(t.object.transform().position(), {0.3f, 0.3f, 0});
    EXPECT_FALSE(a.isGlassCleared);
    h.AdvanceSeconds(0.3f);
    EXPECT_TRUE(a.isGlassCleared);
    EXPECT_FALSE(a.brokenGlass->activeSelf());
    EXPECT_TRUE(a.particleOb->activeSelf());
    EXPECT_EQ(look.sprite, hammer.hitSp);
    EXPECT_EQ(h.audio().Count("shatter"), 1);
    h.AdvanceSeconds(0.65f);   // 0.2 s, then 0.4 s back to the start
    // The drag began at (-2, -1), where the hammer had been dropped, yet it returns to the start
    // it entered from. It stays put after a drop on nothing, but goes home after a hit.
    ExpectNear(t.object.transform().position(), {-3, -3, 0});
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(hammer.isBusy);
    EXPECT_EQ(look.sprite, hammer.idleSp);
    EXPECT_NEAR(bar.fillBar->fillAmount, 0.5f, 0.01f);

    t.Press();
    t.Through({{2, 0, 0}}, 10, [&] { return !hammer.isBusy; });
    t.HoldUntil([&] { return hammer.isBusy; });
    h.touch(0).Up();
    h.AdvanceSeconds(1.2f);
    EXPECT_TRUE(b.isGlassCleared);
    EXPECT_EQ(t.completions, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_EQ(progress, 1) << "the last pane completes instead";
}

// An insect standing still at `at` (both its points there, a long delay).
Scene3_Insects& Insect(Room& room, Vector3 at, int points = 2) {
    engine::GameObject& o = room.Region("Insect", at, {0.4f, 0.4f});
    o.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto& insect = o.AddComponent<Scene3_Insects>();
    insect._collider = o.GetComponent<engine::BoxCollider2D>();
    insect._renderer = o.AddComponent<engine::SpriteRenderer>();
    // A delay far longer than any test, and both points on the insect's own spot, so it cannot
    // wander out of the spray.
    insect.startDelay = 1000;
    for (int i = 0; i < points; ++i) {
        // The points are not children of the insect; if they were, they would move along with it
        // and could never be reached.
        engine::GameObject& p = room.scene.CreateObject("Point");
        p.transform().SetPosition(at);
        insect.points.push_back(p.transform());
    }
    return insect;
}

TEST(Window_InsectSprayTest, SprayTimeAddsUpAcrossContactsAndTheLastKillCompletes) {
    engine::testing::Harness h;
    Room room(h);
    ProcessStepUI& bar = room.Bar();
    Scene3_Insects& a = Insect(room, {0, 0, 0});
    // One point is too few to wander between. The insect warns and stands still, but it can still
    // be killed and counts towards the total.
    Scene3_Insects& b = Insect(room, {2, 0, 0}, 1);
    ToolRig<Window_InsectSpray> t(room, "Spray", {-3, -3, 0});
    Window_InsectSpray& spray = t.tool;
    engine::GameObject& cloud = room.scene.CreateObject("Cloud", &t.object.transform());
    spray.particleOb = cloud;
    spray.processUI = bar;
    spray.totalInsects = 2;
    spray.sprayClip = engine::AudioClip::Make("spray", 1.0f);
    spray.insectsArr = {a, b};
    t.Enter();
    EXPECT_EQ(h.log().Count("Insect: Insect needs at least 2 points to move randomly!"), 1);
    EXPECT_FALSE(cloud.activeSelf());

    t.Press();
    EXPECT_TRUE(cloud.activeSelf());
    t.Through({{0, 0, 0}}, 6);
    h.touch(0).Hold(120);   // 1.0 s in the spray
    t.Through({{-1.5f, 0, 0}}, 6);
    EXPECT_FALSE(spray.currentInsect);
    // This is the time already sprayed, not the time remaining. It must survive the loss of
    // contact, which clears currentInsect but not the insect's own count.
    const float left = a.sprayTime;
    EXPECT_NEAR(left, 1.0f, 0.1f);
    // Back in the spray: it dies once the times add up to 1.5 s.
    t.Through({{0, 0, 0}}, 6);
    int frames = 0;
    // Counts frames until the kill; the limit of 400 is more than 3 s and ends the loop if the
    // insect never dies.
    while (spray.killedInsect == 0 && frames < 400) {
        h.touch(0).Hold(1);
        ++frames;
    }
    // With 1.0 s already sprayed, 0.5 s is left, about 60 frames of 1/120 s. The tolerance of 0.06
    // s is some 7 frames and leaves room for contact made during the moves, which the loop does
    // not count.
    EXPECT_NEAR(static_cast<float>(frames) * h.frameStep(), 1.5f - left, 0.06f);
    EXPECT_FLOAT_EQ(a.sprayTime, 0.0f);
    // The collider goes off at once, so the dead insect cannot be sprayed or counted again while
    // it drops and fades.
    EXPECT_FALSE(a._collider->enabled());
    h.touch(0).Hold(40);
    EXPECT_NEAR(bar.fillBar->fillAmount, 0.5f, 0.01f);

    // The still insect is killed too; the step ends 0.3 s after it.
    t.Through({{2, 0, 0}}, 10);
    for (frames = 0; spray.killedInsect < 2 && frames < 400; ++frames) h.touch(0).Hold(1);
    EXPECT_EQ(spray.killedInsect, 2);
    h.AdvanceSeconds(0.25f);
    // The kill is counted 0.3 s before the step ends: at 0.25 s nothing has fired, at 0.35 s the
    // event has come once.
    EXPECT_EQ(t.completions, 0);
    h.AdvanceSeconds(0.1f);
    EXPECT_EQ(t.completions, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_FALSE(spray.isSpraying);
    EXPECT_FALSE(cloud.activeSelf());
    h.touch(0).Up();
    h.AdvanceSeconds(1.0f);
    EXPECT_FALSE(a.gameObject().activeSelf()) << "shaken, dropped and faded out";
}

TEST(Scene3_InsectsTest, WaitsThenWandersToAnotherPointFacingIt) {
    engine::testing::Harness h;
    Room room(h);
    engine::GameObject& o = room.scene.CreateObject("Bug");
    auto& bug = o.AddComponent<Scene3_Insects>();
    bug.rotationOffset = -90;
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{0, 2, 0}}) {
        engine::GameObject& p = room.scene.CreateObject("Point");
        p.transform().SetPosition(at);
        bug.points.push_back(p.transform());
    }
    h.StepFrame();
    // The insect may begin at either of its points, so the start is read after the first frame and
    // the target worked out from it.
    const Vector3 start = o.transform().position();
    const Vector3 other = start.y > 1 ? Vector3{0, 0, 0} : Vector3{0, 2, 0};
    // No delay is set here, so the default applies: still at rest at 0.45 s. The trip takes 1 s,
    // so arriving by 1.55 s means that it set off by 0.55 s.
    h.AdvanceSeconds(0.45f);
    ExpectNear(o.transform().position(), start);
    h.AdvanceSeconds(1.1f);   // 2 units at 2 per second
    ExpectNear(o.transform().position(), other);
    // Upwards is 90 degrees and the offset of -90 makes that 0; downwards is -90 and becomes -180,
    // the same as 180. DeltaAngle compares around the circle, so a value such as 359.9 still
    // counts as close to 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(o.transform().eulerAngles().z, other.y > 1 ? 0.0f : 180.0f), 0.0f, 0.5f);
}

}  // namespace
