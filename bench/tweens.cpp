// The tween update of one frame with 10,000 moves running on 10,000
// transforms, and the cost of starting that many.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"

namespace tw = engine::tween;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 120.0f;

std::vector<engine::Transform*> MakeObjects(engine::Scene& s, int n) {
    std::vector<engine::Transform*> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& t = s.CreateObject("Piece").transform();
        t.SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        out.push_back(&t);
    }
    return out;
}

// Endless yoyo moves, so every frame advances all of them.
void BM_TweenFrame(benchmark::State& state) {
    engine::testing::Harness h;
    auto objects = MakeObjects(h.NewScene("Bench"), kTweens);
    for (size_t i = 0; i < objects.size(); ++i)
        tw::Move(*objects[i], {5, static_cast<float>(i % 7), 0}, 1.0f + (i % 10) * 0.1f)
            .SetLoops(-1, tw::LoopType::Yoyo);
    tw::StepAll(kFrame, kFrame);   // past the start
    for (auto _ : state) tw::StepAll(kFrame, kFrame);
    benchmark::DoNotOptimize(objects.front()->localPosition());
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["tweens"] = tw::ActiveCount();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Kill every tween on each object and start a new move, as the game does on
// most actions, 10,000 times; then the first frame that takes their starts.
void BM_RestartTweens(benchmark::State& state) {
    engine::testing::Harness h;
    auto objects = MakeObjects(h.NewScene("Bench"), kTweens);
    for (auto _ : state) {
        for (auto* t : objects) {
            tw::Kill(*t);
            tw::Move(*t, {1, 2, 0}, 0.5f).SetEase(tw::Ease::OutSine);
        }
        tw::StepAll(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_RestartTweens)->Unit(benchmark::kMillisecond);

}  // namespace
