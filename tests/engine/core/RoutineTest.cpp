/*
 * Covers two kinds of coroutine: routines, which a component starts and which end when its object
 * is deactivated, and tasks, which can be awaited for a result or let go with Forget. The bodies
 * leave their record in members or through pointers to locals of the test, so a test starts one,
 * steps the harness by whole frames and reads the record in between. A body held at a frame or
 * time wait goes on during such a step. Whatever a body points to has to live as long as the body
 * may still write to it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<int> frames;   // frame numbers at which a step ran
    Routine EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            // Noted before the wait, so the first number is that of the starting frame itself.
            // With n = 3 the frames are start, start + 1 and start + 2, and a third stepped frame
            // is needed to leave the loop and end the routine.
            frames.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
    Routine After(float seconds, bool realtime, bool* done) {
        if (realtime) co_await WaitSecondsRealtime{seconds};
        else co_await WaitSeconds{seconds};
        *done = true;
    }
    Routine Until(bool* flag, int* resumedAt) {
        // The lambda copies the pointer, not the flag, so a change the test makes after the start
        // is seen at the next check.
        co_await WaitUntil{[flag] { return *flag; }};
        *resumedAt = Time::frameCount();
    }
    Routine Faulty() {
        // Puts the throw into a later frame, outside the StartRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine EndOfFrame(std::vector<std::string>* log) {
        co_await WaitForEndOfFrame{};
        log->push_back("end");
    }
    void LateUpdate() override {
        // Most tests with a Host never set trace, and this hook runs in their frames too, so null
        // has to mean "record nothing".
        if (trace) trace->push_back("late");
    }
    std::vector<std::string>* trace = nullptr;
};

Task<int> Twice(int x) {
    co_await NextFrame{};
    co_return x * 2;
}
Task<int> Failing() {
    co_await NextFrame{};
    throw std::runtime_error("task broke");
}
Task<int> Immediate(int x) { co_return x; }

}  // namespace

TEST(Routines, StartRunsAtOnceThenOncePerFrame) {
    engine::testing::Harness h;
    auto& host = h.NewScene("S").CreateObject("Host").AddComponent<Host>();
    h.StepFrames(1);
    int start = Time::frameCount();
    RoutineHandle r = host.StartRoutine(host.EveryFrame(3));
    EXPECT_EQ(host.frames, std::vector<int>{start});
    EXPECT_TRUE(r.running());
    h.StepFrames(3);
    EXPECT_EQ(host.frames, (std::vector<int>{start, start + 1, start + 2}));
    EXPECT_FALSE(r.running());
}

TEST(Routines, WaitsInScaledAndRealTime) {
    engine::testing::Harness h({.frameStep = 0.1f});
    auto& host = h.NewScene("S").CreateObject("Host").AddComponent<Host>();
    bool scaled = false, real = false;
    host.StartRoutine(host.After(0.5f, false, &scaled));
    host.StartRoutine(host.After(0.5f, true, &real));
    Time::SetTimeScale(0);
    // Four frames of 0.1 s make 0.4 s of real time, short of the 0.5 s asked, while game time
    // stands at zero.
    h.StepFrames(4);
    EXPECT_FALSE(scaled);
    EXPECT_FALSE(real);
    h.StepFrames(1);   // 0.5 s of real time
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    // At scale 2 a frame adds 0.2 s of game time: two make 0.4 s, still short of 0.5 s, and the
    // third makes 0.6 s.
    Time::SetTimeScale(2);
    h.StepFrames(2);   // 0.4 s of game time
    EXPECT_FALSE(scaled);
    h.StepFrames(1);
    EXPECT_TRUE(scaled);
}

TEST(Routines, WaitUntilChecksOncePerFrameAndPassesAtOnceWhenTrue) {
    engine::testing::Harness h;
    auto& host = h.NewScene("S").CreateObject("Host").AddComponent<Host>();
    bool flag = true;
    int at = -1;
    host.StartRoutine(host.Until(&flag, &at));
    EXPECT_EQ(at, Time::frameCount());
    flag = false;
    at = -1;
    host.StartRoutine(host.Until(&flag, &at));
    h.StepFrames(3);
    EXPECT_EQ(at, -1);
    flag = true;
    h.StepFrames(1);
    EXPECT_EQ(at, Time::frameCount());
}

TEST(Routines, StopByHandleDeactivationAndDestroyEndThem) {
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    auto& host = s.CreateObject("Host").AddComponent<Host>();
    // A count of 100 is far beyond the frames stepped here, so the routine cannot have ended by
    // running out.
    RoutineHandle a = host.StartRoutine(host.EveryFrame(100));
    host.StopRoutine(a);
    EXPECT_FALSE(a.running());
    size_t n = host.frames.size();
    h.StepFrames(2);
    EXPECT_EQ(host.frames.size(), n);

    RoutineHandle b = host.StartRoutine(host.EveryFrame(100));
    host.SetEnabled(false);   // disabling the component keeps it running
    h.StepFrames(1);
    EXPECT_TRUE(b.running());
    host.gameObject().SetActive(false);   // deactivating ends it
    EXPECT_FALSE(b.running());
    host.gameObject().SetActive(true);
    // Switching the object back on does not bring the ended routine back.
    h.StepFrames(2);
    EXPECT_FALSE(b.running());

    // Starting one on an inactive object is refused with a warning.
    host.gameObject().SetActive(false);
    RoutineHandle c = host.StartRoutine(host.EveryFrame(1));
    EXPECT_FALSE(c.running());
    EXPECT_TRUE(h.log().Contains("inactive"));
}

TEST(Routines, FaultEndsTheRoutineAndIsLogged) {
    engine::testing::Harness h;
    auto& host = h.NewScene("S").CreateObject("Brush").AddComponent<Host>();
    RoutineHandle r = host.StartRoutine(host.Faulty());
    // The throw comes in the first of these frames; the second shows that the routine is not
    // resumed and the fault not logged again.
    h.StepFrames(2);
    EXPECT_FALSE(r.running());
    EXPECT_EQ(h.log().Count("routine broke"), 1);
    EXPECT_TRUE(h.log().Contains("'Brush'"));
}

TEST(Routines, EndOfFrameWaitResumesAfterLateUpdate) {
    engine::testing::Harness h;
    auto& host = h.NewScene("S").CreateObject("Host").AddComponent<Host>();
    std::vector<std::string> trace;
    // LateUpdate and the routine write to one vector, so its order tells which of them ran first.
    host.trace = &trace;
    h.StepFrames(1);
    trace.clear();
    host.StartRoutine(host.EndOfFrame(&trace));
    h.StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end"}));
}

namespace {
struct TaskHost : Component {
    int result = 0;
    std::string caught;
    Routine AwaitTwice() { result = co_await Twice(21); }
    Routine AwaitFailing() {
        try {
            co_await Failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    }
    Task<> Chain(int* out) {
        int sum = 0;
        for (int i = 0; i < 10000; ++i) sum += co_await Immediate(1);   // no stack growth
        // Twice(1) holds the chain for one frame, as Immediate never waits. It adds 2 to the 10000
        // from the loop, which makes 10002.
        sum += co_await Twice(1);
        *out = sum;
    }
    void Start() override {}
};
}  // namespace

TEST(Tasks, AwaitResultsAndFaultsAcrossFrames) {
    engine::testing::Harness h;
    auto& host = h.NewScene("S").CreateObject("Host").AddComponent<TaskHost>();
    host.StartRoutine(host.AwaitTwice());
    EXPECT_EQ(host.result, 0);
    h.StepFrames(1);
    EXPECT_EQ(host.result, 42);

    host.StartRoutine(host.AwaitFailing());
    h.StepFrames(1);
    EXPECT_EQ(host.caught, "task broke");
    EXPECT_EQ(h.log().Count("task broke"), 0);   // observed, so not logged

    int out = 0;
    Task<> t = host.Chain(&out);
    EXPECT_FALSE(t.IsCompleted());
    h.StepFrames(1);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(out, 10002);
}

TEST(Tasks, DetachedFaultIsLoggedAndOwnerDeathEndsTasksSilently) {
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    {
        Task<int> t = Failing();
        // The handle is gone before the fault comes, since Failing waits a frame before it throws.
        // Nobody can await the result any more, so the fault goes to the log.
        t.Forget();
    }
    h.StepFrames(2);
    EXPECT_EQ(h.log().Count("task broke"), 1);

    // A task started on behalf of a component ends with it, silently.
    struct Owner : Component {
        int* steps = nullptr;
        Task<> Loop() {
            for (;;) {
                ++*steps;
                co_await NextFrame{};
            }
        }
        // No owner is named here, yet the task is expected to end with this component because it
        // is started from one of its hooks.
        void Start() override { Loop().Forget(); }
    };
    int steps = 0;
    auto& o = s.CreateObject("Owner").AddComponent<Owner>();
    // Has to be set before the first frame is stepped: Start runs in it, and Loop writes through
    // the pointer before its first wait.
    o.steps = &steps;
    h.StepFrames(3);
    EXPECT_EQ(steps, 3);
    Destroy(o.gameObject());
    h.StepFrames(3);
    // Destroy was called between frames, and the loop does not get even one more step.
    EXPECT_EQ(steps, 3);
    // The one error is the "task broke" from above, so ending the loop has added none; its wait
    // has to be gone from the world as well.
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_EQ(h.world().pendingWaits(), 0u);
}

TEST(Tasks, TimeScaleZeroHoldsGameTimeWaitsOnly) {
    engine::testing::Harness h({.frameStep = 0.25f});
    h.NewScene("S");
    bool scaled = false, real = false;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures stay in the lambda object and are lost with it.
    auto waitScaled = [](bool* done) -> Task<> {
        co_await Delay(0.5f);
        *done = true;
    };
    auto waitReal = [](bool* done) -> Task<> {
        co_await DelayRealtime(0.5f);
        *done = true;
    };
    Time::SetTimeScale(0);
    waitScaled(&scaled).Forget();
    waitReal(&real).Forget();
    // Two frames of 0.25 s make exactly the 0.5 s of real time; the scaled wait needs two more
    // once the scale is back at 1.
    h.StepFrames(2);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1);
    h.StepFrames(2);
    EXPECT_TRUE(scaled);
}

TEST(Routines, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    struct SelfHider : Component {
        int after = 0;
        Routine HideThenGoOn() {
            co_await NextFrame{};
            gameObject().SetActive(false);   // ends this routine once this step returns
            ++after;
        }
        Routine HideAtTheEnd() {
            co_await NextFrame{};
            // The body ends right after this, so the end by deactivation and the natural end fall
            // into the same step.
            gameObject().SetActive(false);
        }
    };
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    auto& a = s.CreateObject("A").AddComponent<SelfHider>();
    a.StartRoutine(a.HideThenGoOn());   // the handle is dropped: only the object holds it
    auto& b = s.CreateObject("B").AddComponent<SelfHider>();
    RoutineHandle hb = b.StartRoutine(b.HideAtTheEnd());
    h.StepFrames(3);
    EXPECT_EQ(a.after, 1);   // the rest of the step still runs, as a step is never cut
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(hb.running());
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}
