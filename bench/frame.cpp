// Cost of the frame loop itself: many components with an Update hook.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

namespace {
// The smallest useful hook: one virtual call, one time lookup and one addition, so the figure is
// mostly the loop's own cost.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};
struct Idle : engine::Component {};
}  // namespace

static void BM_FrameWithUpdaters(benchmark::State& st) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Bench");
    const int n = static_cast<int>(st.range(0));
    for (int i = 0; i < n; ++i) {
        auto& g = s.CreateObject("o");
        g.AddComponent<Spinner>();
        g.AddComponent<Idle>();   // no hooks: must cost nothing per frame
    }
    // Two untimed frames let first-frame work for the new objects finish before measuring starts.
    h.StepFrames(2);
    for (auto _ : st) h.StepFrame();
    st.counters["ns_per_component"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdaters)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_RoutinesPerFrame(benchmark::State& st) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Bench");
    struct Looper : engine::Component {
        // Has no end: it suspends until the next frame and loops, so a timed frame resumes one
        // routine per object.
        engine::Routine Loop() {
            for (;;) co_await engine::NextFrame{};
        }
    };
    const int n = static_cast<int>(st.range(0));
    for (int i = 0; i < n; ++i) {
        auto& l = s.CreateObject("r").AddComponent<Looper>();
        // The routine runs on the component whose member it is, so its captured object lives as
        // long as the scene keeps it.
        l.StartRoutine(l.Loop());
    }
    for (auto _ : st) h.StepFrame();
}
BENCHMARK(BM_RoutinesPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
