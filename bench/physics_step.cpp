// Cost of one physics step: transform sync, the Box2D step, write-back and
// contact tracking with hooks.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

struct Counter : Component {
    long hooks = 0;
    void OnCollisionEnter2D(Collision2D&) override { ++hooks; }
    void OnTriggerEnter2D(Collider2D&) override { ++hooks; }
    void OnTriggerStay2D(Collider2D&) override { ++hooks; }
};

constexpr int kColumns = 20;

Vector2 Spawn(int i) {
    return {-5.7f + 0.6f * static_cast<float>(i % kColumns), 1.0f + 0.7f * static_cast<float>(i / kColumns)};
}

}  // namespace

// Dynamic boxes and balls dropped on a static floor between two walls; the
// pile is dropped again every 100 steps so the figure covers falling, impact
// and settling rather than a pile asleep.
static void BM_PhysicsStep(benchmark::State& st) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Bench");
    auto wall = [&](Vector2 at, Vector2 size) {
        GameObject& g = s.CreateObject("Wall");
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider2D>().size = size;
    };
    wall({0, -0.5f}, {14, 1});
    wall({-7, 5}, {1, 12});
    wall({7, 5}, {1, 12});
    const int n = static_cast<int>(st.range(0));
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < n; ++i) {
        GameObject& g = s.CreateObject("Piece");
        g.transform().SetPosition(Spawn(i));
        auto& rb = g.AddComponent<Rigidbody2D>();
        rb.mass = 0.5f;
        if (i % 2) g.AddComponent<CircleCollider2D>().radius = 0.25f;
        else g.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        if (i % 10 == 0) g.AddComponent<Counter>();   // some listeners, so hooks are delivered
        bodies.push_back(&rb);
    }
    int step = 0;
    for (auto _ : st) {
        if (++step % 100 == 0) {
            st.PauseTiming();
            for (int i = 0; i < n; ++i) {
                bodies[static_cast<size_t>(i)]->SetPosition(Spawn(i));
                bodies[static_cast<size_t>(i)]->SetVelocity({0, 0});
                bodies[static_cast<size_t>(i)]->SetAngularVelocity(0);
            }
            st.ResumeTiming();
        }
        Physics2D::Simulate(0.02f);
    }
    st.counters["bodies"] = n;
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

// The game's usual case: a kinematic tool dragged by its transform over many
// static trigger targets.
static void BM_TriggerSweep(benchmark::State& st) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Bench");
    const int n = static_cast<int>(st.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& g = s.CreateObject("Stain");
        g.tag = "Stain";
        g.transform().SetPosition({0.5f * static_cast<float>(i % kColumns), 0.5f * static_cast<float>(i / kColumns)});
        auto& c = g.AddComponent<CircleCollider2D>();
        c.radius = 0.2f;
        c.isTrigger = true;
    }
    GameObject& tool = s.CreateObject("Tool");
    tool.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    tool.AddComponent<BoxCollider2D>().size = {1, 1};
    auto& counter = tool.AddComponent<Counter>();
    float t = 0;
    for (auto _ : st) {
        t += 0.02f;
        tool.transform().SetPosition({5 + 4.5f * std::sin(t), 2.5f + 2 * std::cos(1.3f * t)});
        Physics2D::Simulate(0.02f);
    }
    benchmark::DoNotOptimize(counter.hooks);
    st.counters["targets"] = n;
}
BENCHMARK(BM_TriggerSweep)->Arg(200)->Unit(benchmark::kMicrosecond);
