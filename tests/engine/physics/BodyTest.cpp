/*
 * Runs small scenes one physics step per frame and compares the resulting positions, velocities
 * and contact records with values worked out by hand. The first tests cover bodies alone: gravity,
 * spin, kinematic moves and forces. The collision tests attach ContactLog components that write to
 * a local Journal, then look for its lines by substring. Step counts matter throughout, since the
 * expected numbers are derived from them.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/ContactJournal.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::Journal;

namespace {
constexpr float kStep = 0.02f;
// Frame time equals the step length, so StepFrames(n) is meant to run exactly n physics steps. The
// formulas below rely on that.
engine::testing::HarnessOptions OneStepPerFrame() { return {.frameStep = kStep}; }
}  // namespace

// Semi-implicit Euler: after n steps y = y0 + g * s * dt^2 * n (n + 1) / 2.
TEST(Rigidbody, AddedDuringPlayFallsWithItsGravityScale) {
    // Mass varies along with gravity scale to show that it has no influence on the fall.
    struct Case {
        float gravityScale, mass;
    } cases[] = {{1, 1}, {2, 0.2f}, {0.5f, 5}, {0, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gravityScale " << c.gravityScale << " mass " << c.mass);
        engine::testing::Harness h(OneStepPerFrame());
        auto& s = h.NewScene("Fall");
        GameObject& board = s.CreateObject("Board");
        board.transform().SetPosition({1, 10, 2});
        // A collider without a body is static, so the board must hang at y = 10 until the body is
        // added.
        board.AddComponent<BoxCollider2D>();
        h.StepFrames(3);   // a static collider for a while
        EXPECT_FLOAT_EQ(board.transform().position().y, 10);

        auto& rb = board.AddComponent<Rigidbody2D>();
        rb.gravityScale = c.gravityScale;
        rb.mass = c.mass;
        // The body has to join the simulation as soon as it is added, without waiting for a step.
        EXPECT_TRUE(rb.inSimulation());
        const int n = 25;
        h.StepFrames(n);
        // For gravityScale 1: 9.81 * 0.0004 * 325 = 1.275, so y ends near 8.725. The product
        // starts with floats, so the final division by 2 is not an integer one.
        float expected = 10 - 9.81f * c.gravityScale * kStep * kStep * n * (n + 1) / 2;
        Vector3 p = board.transform().position();
        EXPECT_NEAR(p.y, expected, 1e-3f);
        EXPECT_FLOAT_EQ(p.x, 1);
        // The simulation is two-dimensional, so writing the pose back must leave z as the scene
        // set it.
        EXPECT_FLOAT_EQ(p.z, 2);
        EXPECT_NEAR(rb.velocity().y, -9.81f * c.gravityScale * kStep * n, 1e-3f);
        if (c.gravityScale == 0) {
            // Without gravity nothing may move the board, so even rounding drift from the
            // write-back counts as a failure.
            EXPECT_EQ(p.y, 10.0f);
        }
    }
}

TEST(Rigidbody, DynamicBodyWritesPositionAndRotationBack) {
    engine::testing::Harness h(OneStepPerFrame());
    auto& s = h.NewScene("Spin");
    GameObject& g = s.CreateObject("Wheel");
    g.transform().SetPosition({0, 0, 5});
    auto& rb = g.AddComponent<Rigidbody2D>();
    rb.gravityScale = 0;
    // Drag would slow the spin, and the turn would fall short of 90 * 0.5 = 45 degrees.
    rb.angularDrag = 0;
    g.AddComponent<CircleCollider2D>();
    GameObject& spoke = s.CreateObject("Spoke", &g.transform());
    spoke.transform().SetLocalPosition({1, 0, 0});
    auto& spokeCollider = spoke.AddComponent<CircleCollider2D>();
    spokeCollider.radius = 0.1f;
    spokeCollider.isTrigger = true;   // adds no mass: the body turns about its origin
    rb.SetVelocity({1, 0});
    rb.SetAngularVelocity(90);
    h.StepFrames(25);   // half a second
    EXPECT_NEAR(g.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(g.transform().position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(g.transform().position().z, 5);
    EXPECT_NEAR(g.transform().eulerAngles().z, 45, 1e-3f);
    // The spoke has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(spokeCollider.attachedRigidbody(), &rb);
    // The child collider turned with the body: it is now up and to the right.
    Vector2 spokeAt{0.5f + std::sqrt(0.5f), std::sqrt(0.5f)};
    EXPECT_TRUE(spokeCollider.OverlapPoint(spokeAt));
    // The point is 1 unit from the wheel's centre, outside the wheel's own circle, so the spoke is
    // the only candidate. The hit also shows that queries find triggers by default.
    EXPECT_EQ(Physics2D::OverlapPoint(spokeAt), &spokeCollider);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndMovePosition) {
    engine::testing::Harness h(OneStepPerFrame());
    auto& s = h.NewScene("Kinematic");
    GameObject& g = s.CreateObject("Tool");
    auto& rb = g.AddComponent<Rigidbody2D>();
    rb.SetIsKinematic(true);
    g.AddComponent<BoxCollider2D>();
    h.StepFrames(5);
    EXPECT_EQ(g.transform().position(), Vector3(0, 0, 0));   // no gravity on a kinematic body
    g.transform().SetPosition({4, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 1.4f}), g.GetComponent<BoxCollider2D>());   // picked up at once
    // A requested move is carried out by the next step, unlike SetPosition on the transform, which
    // the query above sees without one.
    rb.MovePosition({5, 3});
    h.StepFrame();
    EXPECT_EQ(g.transform().position(), Vector3(5, 3, 0));
    // The move must leave no velocity behind; the extra step below would otherwise carry the body
    // past its target.
    EXPECT_EQ(rb.velocity(), Vector2(0, 0));
    h.StepFrame();
    EXPECT_EQ(g.transform().position(), Vector3(5, 3, 0));
}

TEST(Rigidbody, MassDecidesWhatAForceDoes) {
    // An impulse changes velocity by impulse / mass: 2 / 0.2 = 10. A force also multiplies by the
    // step time: 2 / 0.2 * 0.02 = 0.2.
    struct Case {
        ForceMode2D mode;
        float mass;
        float expectedVx;
    } cases[] = {
        {ForceMode2D::Impulse, 1, 2},
        {ForceMode2D::Impulse, 0.2f, 10},
        {ForceMode2D::Impulse, 4, 0.5f},
        {ForceMode2D::Force, 0.2f, 2 / 0.2f * kStep},   // over one step
        {ForceMode2D::Force, 4, 2 / 4.0f * kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mass " << c.mass);
        engine::testing::Harness h(OneStepPerFrame());
        auto& s = h.NewScene("Push");
        GameObject& g = s.CreateObject("Crate");
        g.AddComponent<BoxCollider2D>().size = {3, 0.5f};   // the shape does not change the mass
        auto& rb = g.AddComponent<Rigidbody2D>();
        rb.gravityScale = 0;
        rb.mass = c.mass;
        rb.AddForce({2, 0}, c.mode);
        // An impulse shows in the velocity immediately, while a force needs a step to act.
        if (c.mode == ForceMode2D::Force) h.StepFrame();
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f);
        h.StepFrame();   // a force lasts one step only
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f);
    }
}

TEST(Collisions, BoxLandsOnStaticFloorAndLeavesIt) {
    engine::testing::Harness h(OneStepPerFrame());
    auto& s = h.NewScene("Floor");
    Journal journal;
    GameObject& floor = s.CreateObject("Floor");
    floor.tag = "Ground";
    floor.AddComponent<BoxCollider2D>().size = {10, 1};   // top at y = 0.5
    floor.AddComponent<ContactLog>().journal = &journal;
    GameObject& box = s.CreateObject("Box");
    box.transform().SetPosition({0, 2});
    auto& rb = box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
    box.AddComponent<ContactLog>().journal = &journal;

    // The box falls 1 unit before touching, which takes about 22 steps, so most of the 80 are
    // spent resting on the floor.
    h.StepFrames(80);
    EXPECT_NEAR(box.transform().position().y, 1.0f, 0.03f);   // Box2D keeps a small skin
    EXPECT_NEAR(box.transform().eulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(journal.Count("Box collision-enter Floor/Ground"), 1);
    EXPECT_EQ(journal.Count("Floor collision-enter Box/Untagged"), 1);
    // Guards the two indexed reads that follow.
    ASSERT_GE(journal.collisions.size(), 2u);
    const Collision2D& first = journal.collisions[0];   // the floor's (created first)
    const Collision2D& boxHit = journal.collisions[1];
    // In a Collision2D, collider and rigidbody belong to the other party, while otherCollider and
    // otherRigidbody belong to the receiver. The same touch is therefore recorded twice with the
    // roles swapped.
    EXPECT_EQ(first.otherCollider.get(), floor.GetComponent<BoxCollider2D>());
    EXPECT_EQ(boxHit.collider.get(), floor.GetComponent<BoxCollider2D>());
    EXPECT_EQ(&boxHit.gameObject(), &floor);
    // The floor has a collider but no body.
    EXPECT_EQ(boxHit.rigidbody.get(), nullptr);
    EXPECT_EQ(boxHit.otherRigidbody.get(), &rb);
    // A box lying flat touches along an edge, which is reported as its two end points.
    ASSERT_EQ(boxHit.contactCount(), 2);
    for (const ContactPoint2D& p : boxHit.contacts) {
        EXPECT_NEAR(p.point.y, 0.5f, 0.03f);
        EXPECT_NEAR(p.normal.x, 0, 1e-4f);
        EXPECT_NEAR(p.normal.y, 1, 1e-4f);   // from the floor towards the box
    }
    // The floor's record has the opposite normal, pointing from the box towards the floor.
    EXPECT_NEAR(first.GetContact(0).normal.y, -1, 1e-4f);
    // Falling 1 unit: about sqrt(2 g) = 4.4 units/s, seen by the box as the floor coming up.
    EXPECT_NEAR(boxHit.relativeVelocity.y, 4.4f, 0.3f);
    EXPECT_NEAR(first.relativeVelocity.y, -4.4f, 0.3f);
    int stays = journal.Count("Box collision-stay Floor");
    EXPECT_GT(stays, 40);

    // Moving the body far away ends the contact. The next step reports the exit and must add no
    // further stay, which is why the count was saved first.
    rb.SetPosition({0, 10});
    h.StepFrame();
    EXPECT_EQ(journal.Count("Box collision-exit Floor/Ground"), 1);
    EXPECT_EQ(journal.Count("Floor collision-exit Box"), 1);
    EXPECT_EQ(journal.Count("Box collision-stay Floor"), stays);
}

TEST(Collisions, TriggerFlagChangedAtRunTimeSwitchesContactKind) {
    engine::testing::Harness h(OneStepPerFrame());
    auto& s = h.NewScene("Switch");
    Journal journal;
    GameObject& floor = s.CreateObject("Floor");
    auto& floorCollider = floor.AddComponent<BoxCollider2D>();
    floorCollider.size = {10, 1};
    GameObject& ball = s.CreateObject("Ball");
    ball.transform().SetPosition({0, 1});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    ball.AddComponent<ContactLog>().journal = &journal;
    h.StepFrames(20);
    // Only the ball has a log, so the hook name alone identifies the line. The ball starts
    // touching the floor: centre at 1, radius 0.5, floor top at 0.5.
    ASSERT_EQ(journal.Count("collision-enter"), 1);
    floorCollider.isTrigger = true;   // the ball now drops through
    h.StepFrames(40);
    // Switching the flag ends the solid contact and opens a trigger contact in its place, which
    // closes once the ball has fallen through.
    EXPECT_EQ(journal.Count("collision-exit"), 1);
    EXPECT_EQ(journal.Count("trigger-enter Floor"), 1);
    EXPECT_EQ(journal.Count("trigger-exit Floor"), 1);
    // Below -1 the ball of radius 0.5 is clear of the floor's underside at -0.5.
    EXPECT_LT(ball.transform().position().y, -1.0f);
}
