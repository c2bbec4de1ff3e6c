// Nested task chains that are torn down before they finish: every frame of
// the chain is freed, and nothing resumes a coroutine that is gone.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Counts the frames freed: one lives in each coroutine of a chain.
struct FrameGuard {
    int* freed;
    // Runs when a body finishes as well as when its suspended frame is destroyed, so the count
    // alone does not tell these apart; leafDone and resumed do.
    ~FrameGuard() { ++*freed; }
};

Task<> Leaf(int* freed, bool* go, bool* leafDone) {
    FrameGuard g{freed};
    while (!*go) co_await NextFrame{};
    *leafDone = true;
}

Task<> Middle(int* freed, bool* go, bool* leafDone) {
    FrameGuard g{freed};
    // The task is a local of this frame, so it is destroyed along with it.
    auto leaf = Leaf(freed, go, leafDone);
    co_await leaf;
}

struct Chains : Component {
    int* freed = nullptr;
    bool* go = nullptr;
    bool* leafDone = nullptr;
    bool* resumed = nullptr;
    Task<> Top() {
        FrameGuard g{freed};
        auto middle = Middle(freed, go, leafDone);
        co_await middle;
        *resumed = true;
    }
    Routine TopRoutine() {
        FrameGuard g{freed};
        auto middle = Middle(freed, go, leafDone);
        co_await middle;
        *resumed = true;
    }
};

struct TeardownTest : ::testing::Test {
    int freed = 0;
    bool go = false, leafDone = false, resumed = false;
    // Has to come before a chain is started, since the guards and Leaf work through these
    // pointers.
    void Wire(Chains& c) {
        c.freed = &freed;
        c.go = &go;
        c.leafDone = &leafDone;
        c.resumed = &resumed;
    }
};

TEST_F(TeardownTest, AStoppedRoutineTakesTheTasksItAwaitsWithIt) {
    engine::testing::Harness h;
    auto& c = h.NewScene("S").CreateObject("Host").AddComponent<Chains>();
    Wire(c);
    RoutineHandle r = c.StartRoutine(c.TopRoutine());
    h.StepFrames(2);
    c.StopRoutine(r);
    // One guard each for TopRoutine, Middle and Leaf.
    EXPECT_EQ(freed, 3);
    // A Leaf that was still waiting would now leave its loop and set leafDone.
    go = true;
    h.StepFrames(2);
    EXPECT_FALSE(leafDone);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(h.world().pendingWaits(), 0u);
}

TEST_F(TeardownTest, AnOwnersDeathFreesTheWholeDetachedChain) {
    engine::testing::Harness h;
    auto& c = h.NewScene("S").CreateObject("Host").AddComponent<Chains>();
    Wire(c);
    {
        // Top is started from the test body, not from a hook, so the scope names c as the owner
        // whose death ends the chain.
        World::OwnerScope scope(h.world(), &c);
        c.Top().Forget();
    }
    h.StepFrames(2);
    Destroy(c.gameObject());
    h.StepFrames(2);
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

TEST_F(TeardownTest, ChainsStillWaitingWhenTheWorldEndsAreFreed) {
    {
        // The harness lives in this inner block, so the world ends before the last check, while
        // the counter in the fixture is still there for the guards to write to.
        engine::testing::Harness h;
        auto& c = h.NewScene("S").CreateObject("Host").AddComponent<Chains>();
        Wire(c);
        c.Top().Forget();
        h.StepFrames(2);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 3);
}

}  // namespace
