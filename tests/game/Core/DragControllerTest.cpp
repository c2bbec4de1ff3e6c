// DragController: which touches start a drag, how the object follows, tilts
// and rotates back, and the switches that freeze it.
#include <gtest/gtest.h>

#include <vector>

#include "ScratchRig.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Core/DragController.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Members are initialised in declaration order, so the harness has to come first: the scene is
// made from it, and the camera and the object from the scene. The counters and `targets` record
// what the controller's three events report.
struct DragTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    engine::GameObject& obj = s.CreateObject("Sponge");
    DragController* dc = nullptr;
    int starts = 0, ends = 0;
    std::vector<Vector3> targets;

    // The listeners are added before any frame runs. Without the wait at the end, the first touch
    // of each test would fall into the cooldown and start no drag.
    void SetUp() override {
        dc = &obj.AddComponent<DragController>();
        dc->OnDragStart.Add([this] { ++starts; });
        dc->OnDragEnd.Add([this] { ++ends; });
        dc->OnDraging.Add([this](Vector3 t) { targets.push_back(t); });
        h.AdvanceSeconds(0.2f);   // past the cooldown counted from time 0
    }
    Vector2 Px(Vector3 world) const {
        Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // DeltaAngle gives a signed angle, so an euler z of 350 reads as -10, a clockwise tilt.
    float Tilt() const { return engine::Mathf::DeltaAngle(0, obj.transform().eulerAngles().z); }
};

// Positions make a round trip through screen pixels, so they are compared with a tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(DragTest, ObjectFollowsTheFingerKeepingTheGrabPointAndRotatesBack) {
    obj.transform().SetPosition({0, 0, 2});
    h.touch(0).Down(Px({0.5f, 0, 0}));
    EXPECT_EQ(starts, 1);
    // The offset is object minus finger, 0 - 0.5 = -0.5, and has no depth part although the object
    // rests at z = 2. The finger at (1.5, 1) therefore puts the object at (1, 1), with z still 2.
    ExpectNear(dc->offset, {-0.5f, 0, 0});
    h.touch(0).MoveTo(Px({1.5f, 1, 0}), 6);
    ExpectNear(obj.transform().position(), {1, 1, 2});
    ExpectNear(targets.back(), {1, 1, 2});
    EXPECT_NE(Tilt(), 0.0f);
    h.touch(0).Up();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(dc->isDragging);
    h.AdvanceSeconds(0.35f);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-3f);
}

TEST_F(DragTest, TouchWithinTheCooldownStartsNothing) {
    h.touch(0).Down(Px({0, 0, 0}));
    h.touch(0).Up();
    h.touch(0).Down(Px({0, 0, 0}));   // one frame after the end
    // The refused touch stays refused while it is held: moving it neither starts a drag late nor
    // moves the object.
    h.touch(0).MoveTo(Px({2, 0, 0}), 3);
    h.touch(0).Up();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    ExpectNear(obj.transform().position(), {0, 0, 0});
    h.AdvanceSeconds(0.1f);
    h.touch(0).Down(Px({0, 0, 0}));
    EXPECT_EQ(starts, 2);
}

TEST_F(DragTest, FrozenMidDragResumesWithTheOldOffset) {
    h.touch(0).Down(Px({0.5f, 0, 0}));
    h.touch(0).MoveTo(Px({1.5f, 0, 0}), 2);
    dc->canDrag = false;
    // The finger goes on to x = 3 while the object stays at 1. After the thaw, 2.5 - 0.5 = 2 shows
    // the first offset in use; an offset taken anew at x = 3 would be -2 and give 0.5.
    h.touch(0).MoveTo(Px({3, 0, 0}), 2);
    ExpectNear(obj.transform().position(), {1, 0, 0});
    EXPECT_TRUE(dc->isDragging);
    dc->canDrag = true;
    h.touch(0).MoveTo(Px({2.5f, -1, 0}), 2);
    ExpectNear(obj.transform().position(), {2, -1, 0});
    EXPECT_EQ(ends, 0);
}

TEST_F(DragTest, LiftWhileFrozenGivesANewStartWithoutAnEnd) {
    h.touch(0).Down(Px({0, 0, 0}));
    dc->canDrag = false;
    // The controller does not notice this lift, so no end is raised and no cooldown begins. That
    // is why the touch one frame later can start a drag at once.
    h.touch(0).Up();
    dc->canDrag = true;
    h.touch(0).Down(Px({1, 0, 0}));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 0);
}

TEST_F(DragTest, TouchBegunWhileFrozenIsNotPickedUp) {
    // This switch is static and outlives the test's scene, so it has to be set back to true or
    // later tests could not drag.
    DragController::canDrag_static = false;
    h.touch(0).Down(Px({0, 0, 0}));
    DragController::canDrag_static = true;
    // A drag starts from the beginning of a touch. That moment passed while frozen, so the later
    // movement is not taken as a start.
    h.touch(0).MoveTo(Px({2, 0, 0}), 2);
    h.touch(0).Up();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(targets.empty());
    ExpectNear(obj.transform().position(), {0, 0, 0});
}

TEST_F(DragTest, NotMoveAbleStaysButReportsAndTilts) {
    dc->isMoveAble = false;
    h.touch(0).Down(Px({0, 0, 0}));
    h.touch(0).MoveTo(Px({2, 0, 0}), 4);
    ExpectNear(obj.transform().position(), {0, 0, 0});
    ExpectNear(targets.back(), {2, 0, 0});
    EXPECT_LT(Tilt(), -1.0f);
}

// restAngle is the object's z rotation before the drag; the tilt is measured from it, and the
// object must return to it rather than to zero.
struct TiltCase {
    const char* what;
    float restAngle;
    Vector3 towards;
    float sign;   // of the tilt away from the rest angle; 0: none
};

TEST(DragTiltTest, TiltsClockwiseGoingRightAndNotGoingUp) {
    const TiltCase cases[] = {
        {"right", 0, {2, 0, 0}, -1},
        {"left", 0, {-2, 0, 0}, +1},
        {"up", 0, {0, 2, 0}, 0},
        {"right from a rest angle of 30", 30, {2, 0, 0}, -1},
    };
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("Room");
        engine::Camera& cam = rig::MainCamera(s);
        auto& obj = s.CreateObject("Brush");
        // The rotation is set before the controller is added, so whenever it records its rest
        // angle it finds this one.
        obj.transform().SetRotation(engine::Quaternion::Euler(0, 0, c.restAngle));
        obj.AddComponent<DragController>();
        h.AdvanceSeconds(0.2f);
        auto px = [&](Vector3 w) {
            Vector3 p = cam.WorldToScreenPoint(w);
            return Vector2{p.x, p.y};
        };
        h.touch(0).Down(px({0, 0, 0}));
        // Thirty frames give the tilt time to build up while the finger is still moving.
        h.touch(0).MoveTo(px(c.towards), 30);
        const float tilt = engine::Mathf::DeltaAngle(c.restAngle, obj.transform().eulerAngles().z);
        if (c.sign == 0) EXPECT_NEAR(tilt, 0.0f, 1e-3f);
        else {
            // Multiplying by the sign makes the expected direction positive: going right, a tilt
            // of -10 becomes 10, inside the range above 5 and up to 15. A tilt the wrong way turns
            // negative and fails.
            EXPECT_GT(tilt * c.sign, 5.0f);
            EXPECT_LE(tilt * c.sign, 15.0f + 1e-3f);
        }
        h.touch(0).Up();
        h.AdvanceSeconds(0.35f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(c.restAngle, obj.transform().eulerAngles().z), 0.0f, 1e-3f);
    }
}

TEST(DragGateTest, GateWithoutColliderWarnsOnceAndStaysOpen) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    auto& obj = s.CreateObject("Scraper");
    // The object is inactive while it is put together, so that useDragCollider is already set when
    // the controller first wakes and runs.
    obj.SetActive(false);
    auto& dc = obj.AddComponent<DragController>();
    dc.useDragCollider = true;
    obj.SetActive(true);
    int starts = 0;
    dc.OnDragStart.Add([&] { ++starts; });
    h.AdvanceSeconds(0.2f);
    // Several frames have passed by now, so a count of one also shows that the warning is not
    // repeated each frame.
    EXPECT_EQ(h.log().Count("[DragController] Scraper missing dragCollider!"), 1);
    // This point is well away from the object at the origin, so a start here means the position of
    // the touch was not tested.
    Vector3 p = cam.WorldToScreenPoint({3, 3, 0});
    h.touch(0).Down({p.x, p.y});
    EXPECT_EQ(starts, 1);
}

TEST(DragGateTest, OwnColliderIsTakenOnTheFirstFrame) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    auto& obj = s.CreateObject("Scraper");
    obj.SetActive(false);
    // The collider sits on the same object and is not assigned to the controller, which has to
    // find it itself.
    obj.AddComponent<engine::BoxCollider2D>();
    auto& dc = obj.AddComponent<DragController>();
    dc.useDragCollider = true;
    obj.SetActive(true);
    int starts = 0;
    dc.OnDragStart.Add([&] { ++starts; });
    h.AdvanceSeconds(0.2f);
    EXPECT_FALSE(h.log().Contains("missing dragCollider"));
    Vector3 off = cam.WorldToScreenPoint({3, 3, 0}), on = cam.WorldToScreenPoint({0.2f, 0, 0});
    h.touch(0).Down({off.x, off.y});
    h.touch(0).Up();
    // The wait keeps the second touch clear of any cooldown, so the two touches differ only in
    // where they land.
    h.AdvanceSeconds(0.2f);
    h.touch(0).Down({on.x, on.y});
    EXPECT_EQ(starts, 1);
}

}  // namespace
