/*
 * Puts overlapping colliders into a small world, steps it, and compares the trigger callbacks with
 * the expected ones. ContactLog components on the objects write to one shared Journal, whose lines
 * begin with the physics step index, so a test can check order and timing as well as counts. The
 * tests cover moving through a target, which pairs report at all, the ways a contact can end, and
 * changes made inside a callback or during a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/ContactJournal.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::Journal;

namespace {

// Has no data; it exists so that a hook can prove it reaches the other object's components through
// the collider it is given.
struct ToolMarker : Component {};

// What a target's trigger hook sees of the tool through the collider.
struct TargetProbe : Component {
    // sawTool counts the calls in which tag, marker and kinematic body could all be reached; it
    // equals calls only if that held every time.
    int calls = 0, sawTool = 0;
    void OnTriggerEnter2D(Collider2D& other) override { Look(other); }
    void OnTriggerStay2D(Collider2D& other) override { Look(other); }
    void Look(Collider2D& other) {
        ++calls;
        if (other.CompareTag("Tool") && other.GetComponent<ToolMarker>() && other.attachedRigidbody() &&
            other.attachedRigidbody()->isKinematic())
            ++sawTool;
    }
};

// The world shared by the tests below. The order of members matters: s is made by h, so h must
// come first. Each ContactLog gets a pointer to the one journal, so lines from both sides of a
// contact land in a single list.
struct Scene2 {
    engine::testing::Harness h{{.frameStep = 0.02f}};   // one physics step per frame
    Scene& s = h.NewScene("Physics");
    Journal journal;

    // A collider without a body, so it counts as static. The tag shows up in the other side's
    // lines, as in "Tool trigger-enter Target/Stain".
    GameObject& Target(const std::string& name, Vector2 at, bool trigger = true) {
        GameObject& g = s.CreateObject(name);
        g.tag = "Stain";
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider2D>().isTrigger = trigger;
        g.AddComponent<ContactLog>().journal = &journal;
        return g;
    }
    // The circle stays solid; contacts with a Target are trigger contacts because of the target's
    // flag. The kinematic body is what makes the pair report, as WhichPairsReport shows.
    GameObject& Tool(Vector2 at) {
        GameObject& g = s.CreateObject("Tool");
        g.tag = "Tool";
        g.transform().SetPosition(at);
        g.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
        g.AddComponent<CircleCollider2D>().radius = 0.25f;
        g.AddComponent<ContactLog>().journal = &journal;
        g.AddComponent<ToolMarker>();
        return g;
    }
};

}  // namespace

TEST(Triggers, KinematicToolMovedByItsTransformOverStaticTarget) {
    Scene2 w;
    GameObject& target = w.Target("Target", {0, 0});
    auto& probe = target.AddComponent<TargetProbe>();
    GameObject& tool = w.Tool({-3, 0});
    // The box spans x in [-0.5, 0.5]; the tool (radius 0.25) overlaps from |x| < 0.75.
    for (float x : {-3.0f, -2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f}) {
        // Each position is set before its frame, so the eight values belong to steps 1 to 8. Only
        // -0.5, 0 and 0.5 overlap, which gives enter at step 4, stay at 5 and 6, and exit at 7,
        // the first step at x = 1.
        tool.transform().SetPosition({x, 0});
        w.h.StepFrame();
    }
    EXPECT_EQ(w.journal.lines, (std::vector<std::string>{
                                   "4 Target trigger-enter Tool/Tool",
                                   "4 Tool trigger-enter Target/Stain",
                                   "5 Target trigger-stay Tool/Tool",
                                   "5 Tool trigger-stay Target/Stain",
                                   "6 Target trigger-stay Tool/Tool",
                                   "6 Tool trigger-stay Target/Stain",
                                   "7 Target trigger-exit Tool/Tool",
                                   "7 Tool trigger-exit Target/Stain",
                               }));
    // One enter and two stays; the probe has no exit hook, so the exit at step 7 adds nothing.
    EXPECT_EQ(probe.calls, 3);
    EXPECT_EQ(probe.sawTool, 3);
}

TEST(Triggers, StayComesOncePerPhysicsStepNotPerFrame) {
    Scene2 w;
    w.Target("Target", {0, 0});
    w.Tool({0, 0});
    w.h.StepFrame();   // enter
    // Drops the enter lines, so that the count of "enter" at the end shows that no new contact
    // began.
    w.journal.lines.clear();
    w.h.SetFrameStep(1.0f / 120.0f);
    // The count is taken as a difference because steps have already run before this point.
    int before = physics_test::StepIndex();
    // A frame of 1/120 s is shorter than a 0.02 s physics step, so many frames run no physics at
    // all. A stay sent per frame would be counted 60 times instead of 25.
    w.h.StepFrames(60);   // half a second: 25 physics steps in 60 frames
    int steps = physics_test::StepIndex() - before;
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(w.journal.Count("Tool trigger-stay Target/Stain"), steps);
    EXPECT_EQ(w.journal.Count("Target trigger-stay Tool/Tool"), steps);
    EXPECT_EQ(w.journal.Count("enter"), 0);
}

// The table spells out one rule: a pair reports when at least one side is a trigger and at least
// one side has a body that is not static. Both objects sit at the origin, so overlap is given and
// only this rule decides.
TEST(Triggers, WhichPairsReport) {
    struct Side {
        // When this is false no Rigidbody2D is added and the type beside it is not used.
        bool body;
        RigidbodyType2D type;
        bool trigger;
    };
    constexpr auto K = RigidbodyType2D::Kinematic, D = RigidbodyType2D::Dynamic, S = RigidbodyType2D::Static;
    struct Case {
        const char* what;
        Side a, b;
        bool reported;
    } cases[] = {
        {"kinematic solid over static trigger", {true, K, false}, {false, S, true}, true},
        {"kinematic trigger over static solid", {true, K, true}, {false, S, false}, true},
        {"kinematic trigger over kinematic trigger", {true, K, true}, {true, K, true}, true},
        {"dynamic trigger over static trigger", {true, D, true}, {false, S, true}, true},
        {"two colliders without a body", {false, S, true}, {false, S, false}, false},
        {"static body over a collider without one", {true, S, true}, {false, S, false}, false},
        {"solid kinematic over solid static", {true, K, false}, {false, S, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene2 w;
        auto make = [&](const char* name, const Side& side) {
            GameObject& g = w.s.CreateObject(name);
            if (side.body) {
                auto& rb = g.AddComponent<Rigidbody2D>();
                rb.bodyType = side.type;
                // Without this the dynamic body would start to fall away from the other box during
                // the test.
                rb.gravityScale = 0;
            }
            g.AddComponent<BoxCollider2D>().isTrigger = side.trigger;
            g.AddComponent<ContactLog>().journal = &w.journal;
        };
        make("A", c.a);
        make("B", c.b);
        w.h.StepFrames(2);
        // The text is matched as part of a line, so step number and tag can be left out. Two steps
        // run, but the second brings a stay, so a reported pair still counts one enter on each
        // side.
        EXPECT_EQ(w.journal.Count("A trigger-enter B"), c.reported ? 1 : 0);
        EXPECT_EQ(w.journal.Count("B trigger-enter A"), c.reported ? 1 : 0);
        EXPECT_EQ(w.journal.Count("collision"), 0);
    }
}

// The child's circle belongs to the body on its parent. By flag and body type the pair would
// report, a trigger on a kinematic body, but shapes of the same body are not tested against each
// other.
TEST(Triggers, TwoCollidersOnOneBodyNeverTouch) {
    Scene2 w;
    GameObject& g = w.s.CreateObject("Tool");
    g.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    g.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& tip = w.s.CreateObject("Tip", &g.transform());
    tip.AddComponent<CircleCollider2D>();
    tip.AddComponent<ContactLog>().journal = &w.journal;
    w.h.StepFrames(2);
    EXPECT_TRUE(w.journal.lines.empty());
}

// Every way a collider can leave the simulation ends the contact at once.
TEST(Triggers, LeavingTheSimulationDeliversExit) {
    struct Case {
        const char* what;
        std::function<void(GameObject& tool)> act;
        bool toolHearsExit;   // its own object stays active and alive
    } cases[] = {
        {"collider disabled", [](GameObject& t) { t.GetComponent<CircleCollider2D>()->SetEnabled(false); }, true},
        {"collider destroyed", [](GameObject& t) { Destroy(*t.GetComponent<CircleCollider2D>()); }, true},
        {"body set not simulated", [](GameObject& t) { t.GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
        {"body disabled", [](GameObject& t) { t.GetComponent<Rigidbody2D>()->SetEnabled(false); }, true},
        {"object deactivated", [](GameObject& t) { t.SetActive(false); }, false},
        {"object destroyed", [](GameObject& t) { Destroy(t); }, false},
    };
    // Runs the action during a frame, as game code would.
    struct Actor : Component {
        std::function<void()> act;
        void Update() override {
            // The action is cleared before it is called, so it runs in one Update only. Left in
            // place, it would run again in the next frames on a collider or object that is already
            // gone.
            if (act) std::exchange(act, nullptr)();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene2 w;
        w.Target("Target", {0, 0});
        GameObject& tool = w.Tool({0, 0});
        auto& actor = w.s.CreateObject("Actor").AddComponent<Actor>();
        w.h.StepFrames(3);   // enter, stay, stay
        ASSERT_EQ(w.journal.Count("Target trigger-stay Tool"), 2);
        // Set between frames, so it runs from Update in the next frame. The references it captures
        // stay valid because the frames that use it are stepped in this same iteration.
        actor.act = [&] { c.act(tool); };
        w.h.StepFrame();   // step 4 still stays; the action runs after it
        w.h.StepFrames(3);
        // The exit carries step 4, the same number as the last stay: it is delivered when the
        // action runs and does not wait for step 5.
        EXPECT_EQ(w.journal.Count("4 Target trigger-exit Tool/Tool"), 1);
        EXPECT_EQ(w.journal.Count("4 Tool trigger-exit Target/Stain"), c.toolHearsExit ? 1 : 0);
        EXPECT_EQ(w.journal.Count("trigger-exit"), c.toolHearsExit ? 2 : 1);
        EXPECT_EQ(w.journal.Count("Target trigger-stay Tool"), 3);   // none after the exit
        // One enter per side from step 1; the three frames after the action must not start the
        // contact again.
        EXPECT_EQ(w.journal.Count("trigger-enter"), 2);
    }
}

TEST(Triggers, ReenabledColliderEntersAgain) {
    Scene2 w;
    w.Target("Target", {0, 0});
    GameObject& tool = w.Tool({0, 0});
    w.h.StepFrame();
    auto* col = tool.GetComponent<CircleCollider2D>();
    col->SetEnabled(false);
    w.h.StepFrame();
    col->SetEnabled(true);
    w.h.StepFrame();
    // Disabling between frames gives the exit at once, still under step 1. Step 2 runs with the
    // collider off and leaves no line, and step 3 treats the overlap as a new contact, with enter
    // and not stay.
    EXPECT_EQ(w.journal.lines, (std::vector<std::string>{
                                   "1 Target trigger-enter Tool/Tool",
                                   "1 Tool trigger-enter Target/Stain",
                                   "1 Target trigger-exit Tool/Tool",
                                   "1 Tool trigger-exit Target/Stain",
                                   "3 Target trigger-enter Tool/Tool",
                                   "3 Tool trigger-enter Target/Stain",
                               }));
}

// A tool that knocks a pickup loose: the pickup gets a body and becomes a
// trigger inside the callback, falls, and leaves the tool.
TEST(Triggers, BodyAddedInsideTheCallbackTakesOverAtOnce) {
    struct Knocker : Component {
        int knocked = 0;
        void OnTriggerEnter2D(Collider2D& other) override {
            // The tag filter limits the change to the pickup; without it any other collider
            // touching the tool would be given a body too.
            if (!other.CompareTag("algae")) return;
            ++knocked;
            // Adds a body to an object whose contact is being reported at this very moment, so the
            // collider changes owner in the middle of the callback.
            auto& rb = other.gameObject().AddComponent<Rigidbody2D>();
            rb.gravityScale = 1;
            rb.mass = 0.2f;
            other.isTrigger = true;
        }
    };
    Scene2 w;
    GameObject& tool = w.s.CreateObject("Tool");
    tool.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    // The pickup starts solid and without a body, so the tool has to supply both the trigger and
    // the moving body for the first contact to report.
    tool.AddComponent<BoxCollider2D>().isTrigger = true;
    auto& knocker = tool.AddComponent<Knocker>();
    tool.AddComponent<ContactLog>().journal = &w.journal;
    GameObject& pickup = w.s.CreateObject("Pickup");
    pickup.tag = "algae";
    pickup.AddComponent<CircleCollider2D>().radius = 0.25f;
    pickup.AddComponent<ContactLog>().journal = &w.journal;

    w.h.StepFrame();
    auto* rb = pickup.GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    // One step is enough: the body made in the callback is already simulated, and the collider
    // that had no body now belongs to it.
    EXPECT_TRUE(rb->inSimulation());
    EXPECT_EQ(pickup.GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
    // 40 frames of 0.02 s are 0.8 s of falling. With a gravity of 9.81 that is about 3.1 units and
    // 7.8 units per second, so the limits below leave room.
    w.h.StepFrames(40);
    // Changing body and trigger flag during the overlap must not count as a new contact, or the
    // knocker would run again and add a second body.
    EXPECT_EQ(knocker.knocked, 1);
    EXPECT_LT(pickup.transform().position().y, -1.0f);
    EXPECT_LT(rb->velocity().y, -5.0f);
    EXPECT_EQ(w.journal.Count("Tool trigger-enter Pickup/algae"), 1);
    EXPECT_EQ(w.journal.Count("Tool trigger-exit Pickup/algae"), 1);
    EXPECT_EQ(w.journal.Count("Pickup trigger-exit Tool"), 1);
}

// The collider sits on a child of the body; the whole tool goes away. Only the
// target hears of it, though the child learns last that it is inactive.
TEST(Triggers, HierarchyGoingAwayTellsOnlyTheOtherSide) {
    struct Actor : Component {
        std::function<void()> act;
        void Update() override {
            if (act) std::exchange(act, nullptr)();
        }
    };
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Scene2 w;
        w.Target("Target", {0, 0});
        GameObject& tool = w.s.CreateObject("Tool");
        tool.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
        // The tip has the collider but no body of its own; it reports through the kinematic body
        // of its parent, so removing the parent takes both away.
        GameObject& tip = w.s.CreateObject("Tip", &tool.transform());
        tip.AddComponent<CircleCollider2D>().radius = 0.2f;
        tip.AddComponent<ContactLog>().journal = &w.journal;
        auto& actor = w.s.CreateObject("Actor").AddComponent<Actor>();
        w.h.StepFrame();
        ASSERT_EQ(w.journal.Count("Tip trigger-enter Target"), 1);
        actor.act = [&] {
            if (destroy) Destroy(tool);
            else tool.SetActive(false);
        };
        // The action runs in the first of these frames. The second would show a late or repeated
        // exit, which the exact count of 1 rules out.
        w.h.StepFrames(2);
        EXPECT_EQ(w.journal.Count("Target trigger-exit Tip"), 1);
        EXPECT_EQ(w.journal.Count("Tip trigger-exit"), 0);
    }
}
