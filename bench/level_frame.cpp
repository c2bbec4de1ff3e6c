// Cost of a headless frame of a real level: the shipped cat scene in its
// soap step, a finger scrubbing the cat every frame (stamps, progress
// measurement, the sponge's follow, bubbles, tweens, the step bar).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "game/Cat/CatSope.h"

#ifndef GAME_SOURCE_CONTENT
#define GAME_SOURCE_CONTENT "content"
#endif

namespace {

struct CatLevel {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Cat");
    CatSope* sponge = nullptr;
    CatLevel() {
        engine::data::LoadSceneFile("scenes/Cat.json", s);
        h.StepFrame();
        for (auto& o : s.objects())
            if (o->name == "Soap Step") {
                o->SetActive(true);
                sponge = o->GetComponent<CatSope>();
            }
        h.AdvanceSeconds(1.0f);   // the sponge's entry
        h.touch(0).Down(At(0));
    }
    // A zigzag over the cat's 4 x 4 card, one row every 40 frames.
    static engine::Vector2 At(int frame) {
        const int row = (frame / 40) % 5;
        const float k = static_cast<float>(frame % 40) / 40.0f;
        const float x = (row % 2 == 0) ? -1.6f + 3.2f * k : 1.6f - 3.2f * k;
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({x, -1.6f + 0.8f * static_cast<float>(row), 0});
        return {p.x, p.y};
    }
};

}  // namespace

static void BM_CatLevelFrameWhileScrubbing(benchmark::State& st) {
    setenv("GAME_CONTENT_DIR", GAME_SOURCE_CONTENT, 0);
    std::unique_ptr<CatLevel> level;
    int frame = 0, cats = 0, cleaned = 0;
    for (auto _ : st) {
        // A fresh cat every 200 frames: one zigzag cleans it.
        if (!level || frame == 200) {
            st.PauseTiming();
            if (level) ++cats, cleaned += level->sponge && level->sponge->isCompleted;
            level.reset();
            level = std::make_unique<CatLevel>();
            frame = 0;
            st.ResumeTiming();
        }
        level->h.touch(0).MoveTo(CatLevel::At(++frame));
    }
    // Every cat must have been soaped clean, or the frames measured were idle ones.
    st.counters["cats_cleaned"] = cats ? static_cast<double>(cleaned) / cats : 0.0;
}
BENCHMARK(BM_CatLevelFrameWhileScrubbing)->Unit(benchmark::kMicrosecond);
