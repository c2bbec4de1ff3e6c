// Window pieces: frame parts under a drag lock, curtain pieces sewn into
// seams, glass panes; and their tallies.
#include <gtest/gtest.h>

#include "RoomRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Window/LevelController_Glass.h"
#include "game/Window/LevelController_Window.h"
#include "game/Window/WindowCobManager.h"
#include "game/Window/Window_Cut.h"
#include "game/Window/Window_DragCurtain.h"
#include "game/Window/Window_DragFrame.h"
#include "game/Window/Window_DragGlasses.h"
#include "game/Window/Window_Frame.h"

namespace {

using roomrig::ExpectNear;
using roomrig::Vector2;
using roomrig::Vector3;

// A slot (frame or seam): its finished picture and animator start off.
template <class Slot>
Slot& MakeSlot(roomrig::Room& room, const char* name, Vector3 at, float animationTime) {
    auto& o = room.Obj(name, at);
    auto& picture = room.Obj("Finished", at, &o).AddComponent<engine::SpriteRenderer>();
    // Both the picture and the animator stay disabled until a piece arrives; the tests read their
    // enabled state to tell that the slot has taken over from the dragged piece.
    picture.SetEnabled(false);
    auto& anim = o.AddComponent<engine::Animator>();
    anim.runtimeAnimatorController = roomrig::Controller({"Work"});
    anim.SetEnabled(false);
    auto& slot = o.AddComponent<Slot>();
    slot._renderer = picture;
    slot._animator = anim;
    // Time between the slot starting its animation and the piece being counted. With 0.5 the tests
    // can observe a placed but uncounted piece; with 0 the count follows without that wait.
    slot.AnimationTime = animationTime;
    return slot;
}

// ---------------------------------------------------------------- frames

struct FrameRoom : roomrig::Room {
    ProcessStepUI& bar = Bar();
    LevelController_Window* window = nullptr;
    Window_DragFrame* frames[2] = {};
    Window_Frame* slots[2] = {};
    int completed = 0;

    // Builds two frames at y = -2, each with its own slot five units above at y = 3.
    explicit FrameRoom(engine::testing::Harness& h) : Room(h, "Window") {
        auto& controllerObj = Obj("Frames", {0, 0, 0});
        // The controller is activated after the loop, so allFrames already holds both frames when
        // its start-up code runs.
        controllerObj.SetActive(false);
        window = &controllerObj.AddComponent<LevelController_Window>();
        window->processUI = bar;
        window->onComplete.AddListener([this] { ++completed; });
        const float xs[2] = {-3, 3};
        for (int i = 0; i < 2; ++i) {
            slots[i] = &MakeSlot<Window_Frame>(*this, "FrameSlot", {xs[i], 3, 0}, 0.5f);
            auto& o = Obj(i == 0 ? "Left frame" : "Right frame", {xs[i], -2, 0});
            o.SetActive(false);
            auto& picture = Obj("Picture", {xs[i], -2, 0}, &o);
            o.AddComponent<engine::BoxCollider2D>();
            auto& dc = o.AddComponent<DragController>();
            dc.useDragCollider = true;
            dc.isRotateAnim = false;
            // Frames don't follow the finger at first, so the tests set the first frame's position
            // by hand. The controller turns this on for the second frame once the first is
            // counted.
            dc.isMoveAble = false;
            frames[i] = &o.AddComponent<Window_DragFrame>();
            frames[i]->targetPos = slots[i];
            frames[i]->_renderer = picture;
            frames[i]->woodPlaceClip = roomrig::Clip("wood");
            frames[i]->nailClip = roomrig::Clip("nail");
            window->allFrames.push_back(frames[i]);
            o.SetActive(true);
        }
        controllerObj.SetActive(true);
    }
    // The fixture doesn't assign _dragController, so the frame must have found it itself; call
    // this after the frames have been activated.
    DragController& controller(int i) { return *frames[i]->_dragController; }
};

// The lock spans pick to release on a miss. While one frame is held, the other has both canDrag
// and isActive cleared, and both must come back.
TEST(WindowFramesTest, PickingOneFrameLocksTheOtherUntilItMisses) {
    engine::testing::Harness h;
    FrameRoom room(h);
    room.Begin();
    EXPECT_TRUE(room.bar.gameObject().activeSelf());

    h.touch(0).Down(room.px({-3, -2, 0}));
    EXPECT_TRUE(room.window->isLocked);
    // selectedWall is static, shared by all frames, so it tells which one holds the lock.
    EXPECT_EQ(Window_DragFrame::selectedWall.get(), room.frames[0]);
    EXPECT_FALSE(room.controller(1).canDrag);
    EXPECT_FALSE(room.frames[1]->isActive);
    h.touch(0).MoveTo(room.px({0, 0, 0}), 10);
    // The origin is about 4.2 units from the slot at (-3, 3), well out of reach.
    room.frames[0]->transform().SetPosition({0, 0, 0});
    h.touch(0).Up();   // far from its slot

    // No time has passed since the release, so the unlock must not wait for the flight home.
    EXPECT_FALSE(room.window->isLocked);
    EXPECT_TRUE(room.controller(1).canDrag);
    EXPECT_TRUE(room.frames[1]->isActive);
    h.AdvanceSeconds(0.55f);
    ExpectNear(room.frames[0]->transform().position(), {-3, -2, 0});

    // The other frame can be picked now.
    h.touch(0).Down(room.px({3, -2, 0}));
    EXPECT_EQ(Window_DragFrame::selectedWall.get(), room.frames[1]);
    EXPECT_FALSE(room.controller(0).canDrag);
    h.touch(0).Up();
}

// Follows a frame through its stages: snapped, flown in, swapped for the slot's picture, nailed,
// counted. The lock is released at the count, later than on a miss.
TEST(WindowFramesTest, FramesAreNailedInCountedAndTheLastCompletesTheStep) {
    engine::testing::Harness h;
    FrameRoom room(h);
    room.Begin();
    // Released one unit below the slot, which is close enough to snap.
    room.Drag({-3, -2, 0}, {-3, 2, 0}, &room.frames[0]->transform(), {-3, 2, 0});
    EXPECT_TRUE(room.frames[0]->isPlaced);
    EXPECT_TRUE(room.window->isLocked) << "locked through the flight";
    // The flight is over but the 0.5 s slot animation is not, so the picture has been swapped and
    // the nail sound played while placedCount is still 0.
    h.AdvanceSeconds(0.35f);
    ExpectNear(room.frames[0]->transform().position(), {-3, 3, 0});
    EXPECT_FALSE(room.frames[0]->_renderer->activeSelf());
    EXPECT_TRUE(room.slots[0]->_renderer->enabled());
    EXPECT_TRUE(room.slots[0]->_animator->enabled());
    EXPECT_EQ(h.audio().Count("nail"), 1);
    EXPECT_EQ(room.window->placedCount, 0) << "counted after the nailing animation";
    // 0.85 s since the release: flight plus animation are done, and the count and the unlock come
    // together.
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(room.window->placedCount, 1);
    EXPECT_FALSE(room.window->isLocked);
    EXPECT_TRUE(room.controller(1).isMoveAble) << "the second frame now follows the finger itself";
    // Extra time for the bar to reach its new value, 1 of 2 frames.
    h.AdvanceSeconds(0.3f);
    EXPECT_NEAR(roomrig::Room::Fill(room.bar), 0.5f, 1e-4f);
    EXPECT_EQ(room.completed, 0);

    h.touch(0).Down(room.px({3, -2, 0}));
    h.touch(0).MoveTo(room.px({3, 2.5f, 0}), 6);
    // No position is forced here, so this shows the finger moving the frame; the wider tolerance
    // allows for drag error.
    ExpectNear(room.frames[1]->transform().position(), {3, 2.5f, 0}, 0.05f);
    h.touch(0).Up();
    // Covers the half-unit flight and the 0.5 s animation, after which the second count finishes
    // the step.
    h.AdvanceSeconds(0.9f);
    EXPECT_EQ(room.window->placedCount, 2);
    EXPECT_EQ(h.log().Count("✅ All window frames completed!"), 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_FALSE(room.bar.gameObject().activeSelf());
    EXPECT_EQ(room.completed, 1);
}

// -------------------------------------------------------------- curtains

struct CurtainRoom : roomrig::Room {
    ProcessStepUI& bar = Bar();
    WindowCobManager* cobs = nullptr;
    int completed = 0;

    // The manager needs two sewn curtains to complete; Seam and Curtain are called by each test to
    // lay out its own pieces.
    explicit CurtainRoom(engine::testing::Harness& h) : Room(h, "Window") {
        auto& o = Obj("Curtains", {0, 0, 0});
        o.SetActive(false);
        cobs = &o.AddComponent<WindowCobManager>();
        cobs->processUI = bar;
        cobs->totalCob = 2;
        cobs->OnComplete.AddListener([this] { ++completed; });
        o.SetActive(true);
    }

    // Adds to a slot what a curtain needs to detect it by touch: the "Cut" tag and a trigger
    // collider, which reports overlap without pushing the curtain away.
    Window_Cut& Seam(const char* name, Vector3 at, float animationTime = 0.5f) {
        Window_Cut& cut = MakeSlot<Window_Cut>(*this, name, at, animationTime);
        cut.gameObject().tag = "Cut";
        auto& box = cut.gameObject().AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        return cut;
    }

    // `own` is the seam the curtain aims for at first. Touching another seam replaces it, so
    // targetPos can change during a drag.
    Window_DragCurtain& Curtain(const char* name, Vector3 at, Window_Cut& own) {
        auto& o = Obj(name, at);
        o.SetActive(false);
        auto& picture = Obj("Picture", at, &o);
        // A trigger contact needs a rigidbody on at least one side and the seams have none.
        // Kinematic keeps gravity from moving the curtain.
        auto& body = o.AddComponent<engine::Rigidbody2D>();
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        o.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
        auto& dc = o.AddComponent<DragController>();
        dc.useDragCollider = true;
        dc.isRotateAnim = false;
        auto& c = o.AddComponent<Window_DragCurtain>();
        c.targetPos = own;
        c._renderer = picture;
        c.cobManager = *cobs;
        c.pickClip = roomrig::Clip("pick");
        c.dropClip = roomrig::Clip("drop");
        c.dropErrorClip = roomrig::Clip("error");
        c.sewingClip = roomrig::Clip("sew");
        o.SetActive(true);
        return c;
    }
};

// Contact alone attaches a curtain, without a release, and the touched seam wins over the assigned
// one.
TEST(WindowCurtainsTest, PushedIntoAnySeamItAttachesAtOnceAndFreesTheSelection) {
    engine::testing::Harness h;
    CurtainRoom room(h);
    Window_Cut& ownSeam = room.Seam("Left seam", {-4, 3, 0});
    Window_Cut& otherSeam = room.Seam("Right seam", {4, 0, 0});
    // The seam's picture sits 4 units from where the curtain touches its collider.
    otherSeam._renderer->transform().SetPosition({4, 4, 0});
    // Both curtains are assigned the left seam, so ending at the right one can only come from the
    // contact.
    Window_DragCurtain& a = room.Curtain("Curtain A", {0, 0, 0}, ownSeam);
    Window_DragCurtain& b = room.Curtain("Curtain B", {0, -3, 0}, ownSeam);
    room.Begin();

    h.touch(0).Down(room.px({0, 0, 0}));
    EXPECT_EQ(h.audio().Count("pick"), 1);
    h.touch(0).MoveTo(room.px({4, 0, 0}), 8);
    h.StepFrames(3);   // a physics step reports the contact
    EXPECT_TRUE(a.isPlaced) << "attached with the finger still down";
    EXPECT_EQ(a.targetPos.get(), &otherSeam);
    // The static selection is cleared at contact, not at release; otherwise curtain B would stay
    // blocked while A flies.
    EXPECT_FALSE(Window_DragCurtain::selectedWall);
    EXPECT_EQ(h.audio().Count("drop"), 1);
    h.touch(0).Up();

    // The flight: 4 units at speed 5, then a 0.25 s turn.
    h.AdvanceSeconds(0.7f);
    EXPECT_FALSE(otherSeam._renderer->enabled());
    // At 0.9 s the flight is over and the turn is running, so the position is final but the swap
    // hasn't happened.
    h.AdvanceSeconds(0.2f);
    ExpectNear(a.transform().position(), {4, 4, 0}, 1e-3f);
    // At 1.2 s the turn, due at about 1.05 s, is done: the seam's picture replaces the curtain's.
    // The count needs another 0.5 s and is still 0.
    h.AdvanceSeconds(0.3f);
    EXPECT_TRUE(otherSeam._renderer->enabled());
    EXPECT_TRUE(otherSeam._animator->enabled());
    EXPECT_FALSE(a._renderer->activeSelf());
    EXPECT_EQ(h.audio().Count("sew"), 1);
    EXPECT_EQ(room.cobs->cobCount, 0);
    h.AdvanceSeconds(0.55f);
    EXPECT_EQ(room.cobs->cobCount, 1);

    // Another curtain is free to pick right away.
    h.touch(0).Down(room.px({0, -3, 0}));
    EXPECT_EQ(Window_DragCurtain::selectedWall.get(), &b);
    h.touch(0).Up();
}

// Both seams have an animation time of 0, so curtains count without a sewing delay. The same
// curtain misses first and is then placed, which shows that a miss leaves it usable.
TEST(WindowCurtainsTest, AMissDropsBackAndShrinksThePictureThenTwoSeamsCompleteTheStep) {
    engine::testing::Harness h;
    CurtainRoom room(h);
    Window_Cut& left = room.Seam("Left seam", {-4, 3, 0}, 0.0f);
    Window_Cut& right = room.Seam("Right seam", {4, 3, 0}, 0.0f);
    Window_DragCurtain& a = room.Curtain("Curtain A", {0, 0, 0}, left);
    Window_DragCurtain& b = room.Curtain("Curtain B", {0, -3, 0}, right);
    room.Begin();

    // Released about 3.6 units from its seam, and touching neither.
    room.Drag({0, 0, 0}, {-1, 1, 0});
    EXPECT_EQ(h.audio().Count("error"), 1);
    h.AdvanceSeconds(0.55f);
    ExpectNear(a.transform().position(), {0, 0, 0});
    // The scale is read from the picture child, not from the curtain object.
    ExpectNear(a._renderer->transform().localScale(), {0.4f, 0.4f, 0.4f});

    h.AdvanceSeconds(0.2f);
    // The release point is 1.1 below the seam at (-4, 3), just inside the limit, so distance at
    // release also attaches a curtain.
    room.Drag({0, 0, 0}, {-3, 2.5f, 0}, &a.transform(), {-4, 1.9f, 0});   // within 1.2 of its seam
    // Shorter than A's 0.22 s flight plus 0.25 s turn, so B's drag starts before A is counted and
    // the two placements overlap.
    h.AdvanceSeconds(0.2f);
    room.Drag({0, -3, 0}, {3, 2.5f, 0}, &b.transform(), {4, 2.5f, 0});
    // B has 0.5 units to go, 0.1 s at speed 5, plus the turn; one second leaves both counted.
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(room.cobs->cobCount, 2);
    EXPECT_EQ(room.completed, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_FALSE(room.bar.gameObject().activeSelf());
}

// ----------------------------------------------------------------- glass

TEST(WindowGlassTest, PanesFlyIntoTheirFramesAndAZeroedPaneMissesBackToItsScenePlace) {
    engine::testing::Harness h;
    roomrig::Room room(h, "Window");
    ProcessStepUI& bar = room.Bar();
    auto& tallyObj = room.Obj("Glass", {0, 0, 0});
    // Activated after the panes are listed, so the tally's start-up code sees both of them.
    tallyObj.SetActive(false);
    auto& tally = tallyObj.AddComponent<LevelController_Glass>();
    tally.processUI = bar;
    int completed = 0;
    tally.onComplete.AddListener([&] { ++completed; });

    Window_DragGlasses* panes[2] = {};
    engine::GameObject* fixed[2] = {};
    // Scene positions of the panes; each fixed pane hangs at the same x, at y = 3.
    const Vector3 rest[2] = {{-3, -2, 0}, {3, -2, 0}};
    for (int i = 0; i < 2; ++i) {
        fixed[i] = &room.Obj("Fixed pane", {rest[i].x, 3, 0});
        fixed[i]->SetActive(false);
        auto& o = room.Obj("Pane", rest[i]);
        o.SetActive(false);
        auto& picture = room.Obj("Picture", rest[i], &o);
        o.AddComponent<engine::BoxCollider2D>();
        auto& dc = o.AddComponent<DragController>();
        dc.useDragCollider = true;
        dc.isRotateAnim = false;
        panes[i] = &o.AddComponent<Window_DragGlasses>();
        panes[i]->targetPos = fixed[i]->transform();
        panes[i]->_renderer = picture;
        tally.window_DragGlasses.push_back(panes[i]);
        o.SetActive(true);
    }
    // Set after the pane was activated but before Begin, so the flag must be read later than
    // activation for the pane to move to the origin.
    panes[1]->startFromZero = true;
    tallyObj.SetActive(true);
    room.Begin();
    ExpectNear(panes[1]->transform().position(), {0, 0, 0});
    // The test leaves _Glass unassigned, so the link between pane and tally has to be made during
    // start-up.
    EXPECT_EQ(panes[0]->_Glass.get(), &tally);

    // The second pane is grabbed at the origin, where startFromZero put it.
    room.Drag({0, 0, 0}, {1, 1, 0});   // a miss
    h.AdvanceSeconds(0.55f);
    // It returns to (3, -2) rather than to where the drag began, so the home position must be
    // stored before the pane is zeroed.
    ExpectNear(panes[1]->transform().position(), rest[1]);

    room.Drag({-3, -2, 0}, {-3, 2, 0}, &panes[0]->transform(), {-3, 2, 0});
    // By now the pane has flown one unit up, been swapped for its fixed twin and been counted.
    h.AdvanceSeconds(0.55f);
    EXPECT_FALSE(panes[0]->gameObject().activeSelf());
    EXPECT_TRUE(fixed[0]->activeSelf());
    EXPECT_EQ(tally.placeCount, 1);
    // The count is already 1; this wait lets the bar catch up to 1 of 2.
    h.AdvanceSeconds(0.3f);
    EXPECT_NEAR(roomrig::Room::Fill(bar), 0.5f, 1e-4f);
    // Picked up from its scene place this time, which also shows that the missed pane can be
    // dragged again.
    room.Drag({3, -2, 0}, {3, 2.5f, 0}, &panes[1]->transform(), {3, 2.5f, 0});
    h.AdvanceSeconds(0.55f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

}  // namespace
