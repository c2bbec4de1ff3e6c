// Loading a scene of 2,000 objects: JSON text to awake objects, and the
// build alone from a parsed document.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneData.h"
#include "engine/data/SceneFile.h"

namespace {

// 200 roots of 10 objects each (a root, 3 children, 6 grandchildren): every
// object has a sprite renderer, every fourth a trigger collider, every
// root a button whose calls reach into its subtree.
engine::Json MakeScene(int roots) {
    using engine::Json;
    Json objects = Json::array();
    // Counts objects across the whole scene, not per root; the lambda holds it by reference, and
    // the sorting order, collider and rotation patterns derive from it.
    int n = 0;
    auto object = [&](const std::string& id, float x, float y) {
        Json comps = Json::array();
        comps.push_back({{"type", "SpriteRenderer"}, {"color", {1, 0.5, 0.25, 1}}, {"sortingOrder", n % 7}});
        if (n % 4 == 0) comps.push_back({{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.5, 0.5}}});
        // Comes after the component choices but before the rotation, so the first object has
        // sorting order 0 and a rotation of 15.
        ++n;
        return Json{{"id", id},
                    {"name", "Object " + id},
                    {"transform", {{"position", {x, y, 0}}, {"rotation", 15 * (n % 24)}, {"scale", {1, 1, 1}}}},
                    {"components", comps}};
    };
    for (int r = 0; r < roots; ++r) {
        std::string rid = "r" + std::to_string(r);
        Json root = object(rid, static_cast<float>(r % 20), static_cast<float>(r / 20));
        // Every tenth root, beginning with r0, starts inactive: 20 of 200.
        root["active"] = r % 10 != 0;
        for (int c = 0; c < 3; ++c) {
            std::string cid = rid + "c" + std::to_string(c);
            Json child = object(cid, 0.5f * c, 0);
            // The grandchildren go in before the child is pushed into root, because push_back
            // stores a copy and later changes to child would not reach it.
            for (int g = 0; g < 2; ++g) child["children"].push_back(object(cid + "g" + std::to_string(g), 0, 0.25f * g));
            root["children"].push_back(child);
        }
        // The targets are named by id, such as "r5c1" for the middle child of r5, so these strings
        // have to match the cid built above. The middle child gets false and the other two get
        // true.
        Json calls = Json::array();
        for (int c = 0; c < 3; ++c)
            calls.push_back({{"target", {{"ref", rid + "c" + std::to_string(c)}}}, {"method", "SetActive"}, {"arg", c != 1}});
        root["components"].push_back({{"type", "Button"}, {"onClick", calls}});
        objects.push_back(root);
    }
    return Json{{"format", 1}, {"objects", objects}};
}

struct Fixture {
    // Echo is switched off so log output does not weigh on the timings. world is declared below
    // but is already constructed when this body runs.
    Fixture() {
        engine::Log::SetEcho(false);
        engine::data::InstallSceneData(world);
    }
    engine::World world;
};

void BM_SceneLoad2000FromText(benchmark::State& state) {
    Fixture f;
    const std::string text = MakeScene(200).dump();
    size_t objects = 0;
    // Parsing is inside the timed part, so the gap to BM_SceneBuild2000FromDocument is roughly the
    // cost of reading the text. The object count is taken before the unload, after which s must
    // not be used.
    for (auto _ : state) {
        engine::Scene& s = f.world.CreateScene("Bench");
        engine::data::LoadSceneJson(engine::Json::parse(text), s, "bench");
        objects = s.objects().size();
        state.PauseTiming();
        f.world.UnloadSceneNow(s);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SceneLoad2000FromText)->Unit(benchmark::kMillisecond);

void BM_SceneBuild2000FromDocument(benchmark::State& state) {
    Fixture f;
    // Built once and passed as const, so the iterations load the same document.
    const engine::Json doc = MakeScene(200);
    for (auto _ : state) {
        engine::Scene& s = f.world.CreateScene("Bench");
        engine::data::LoadSceneJson(doc, s, "bench");
        state.PauseTiming();
        f.world.UnloadSceneNow(s);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneBuild2000FromDocument)->Unit(benchmark::kMillisecond);

// One root of 10 objects copied, as a spawner does at run time.
void BM_InstantiateClone10(benchmark::State& state) {
    Fixture f;
    engine::Scene& s = f.world.CreateScene("Bench");
    f.world.SetActiveScene(s);
    engine::data::LoadSceneJson(MakeScene(1), s, "bench");
    engine::GameObject& original = *s.GetRootGameObjects().front();
    for (auto _ : state) {
        engine::GameObject& copy = engine::Instantiate(original);
        state.PauseTiming();
        // Removes the copy at once, outside the timing, so copies do not pile up in the scene from
        // one iteration to the next.
        engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateClone10)->Unit(benchmark::kMicrosecond);

}  // namespace
