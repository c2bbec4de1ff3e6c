/*
 * Drives a ParticleSystem through a harness that advances in fixed steps of 0.125 s, and checks
 * counts, ages, positions and play state exactly. The fixture sets a rate of 8 per second and a
 * lifetime of 1 s, so one particle is born per frame and lives for eight. A typical test adjusts
 * settings, calls Play or Emit, steps some frames and reads the result. The last test does without
 * the fixture and fills a component from JSON.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/testing/Harness.h"

using engine::ParticleSystem;

namespace {

// Members initialise in declaration order and build on those above: the scene comes from the
// harness, the object from the scene, the system from the object. Reordering them would use a
// reference before it is bound. The step is a power of two, so sums of frames are exact in
// floating point.
struct ParticleFixture : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Room");
    engine::GameObject& fx = scene.CreateObject("Sparkle");
    ParticleSystem& ps = Make(fx);

    // Works only on its argument, so a test can set up a second system in the same way.
    static ParticleSystem& Make(engine::GameObject& go) {
        auto& p = go.AddComponent<ParticleSystem>();   // plays on creation: stop it to start clean
        p.Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        p.emissionRate = 8.0f;
        p.startLifetime = 1.0f;
        p.startSpeed = 2.0f;
        // With no spread the particles fly straight along y: y is speed times age and x stays 0.
        p.shapeAngle = 0.0f;
        return p;
    }
};

TEST_F(ParticleFixture, EmitsAtItsRateAndMovesParticlesAlong) {
    ps.Play();
    h.StepFrames(4);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Play();   // already playing: nothing restarts
    EXPECT_FLOAT_EQ(ps.time(), 0.5f);
    h.StepFrames(4);
    // Lifetime 1 s: emission and deaths balance.
    EXPECT_EQ(ps.particleCount(), 8);
    const auto& oldest = ps.particles().front();
    // A particle has age 0 at the end of the frame it is born in, so the first has aged through
    // seven of eight frames: 7 * 0.125 = 0.875.
    EXPECT_FLOAT_EQ(oldest.age, 0.875f);
    EXPECT_FLOAT_EQ(oldest.position.y, 2.0f * 0.875f);
    EXPECT_FLOAT_EQ(oldest.position.x, 0.0f);
}

TEST_F(ParticleFixture, StopEndsEmissionAndTheRestDieOut) {
    ps.Play();
    h.StepFrames(4);
    ps.Stop();
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    h.StepFrames(4);
    EXPECT_EQ(ps.particleCount(), 4);   // still flying, none new
    // The youngest was born in frame 4 and completes its second in frame 12, so this step empties
    // the system.
    h.StepFrames(4);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    h.StepFrames(2);
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleFixture, PauseFreezesAndClearEmpties) {
    ps.Play();
    h.StepFrames(2);
    ps.Pause();
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    float age = ps.particles().front().age;
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(ps.particles().front().age, age);
    ps.Play();   // resumes, does not restart
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.time(), 0.25f);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleFixture, OneShotBurstStopsByItselfWhenItsParticlesAreGone) {
    ps.loop = false;
    ps.duration = 0.5f;
    ps.emissionRate = 0.0f;
    ps.startLifetime = 0.75f;
    // Each entry is a time in the cycle and a count. The frame that reaches 0.25 s already fires
    // the second burst, hence 5 and then 7.
    ps.bursts = {{0.0f, 5}, {0.25f, 2}};
    ps.Play();
    h.StepFrame();
    EXPECT_EQ(ps.particleCount(), 5);
    h.StepFrame();
    EXPECT_EQ(ps.particleCount(), 7);
    h.StepFrames(3);   // cycle over at 0.5 s, particles still alive
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    // The second burst is born at 0.25 s and lives 0.75 s, so the last particles are gone at 1 s,
    // which is frame 8.
    h.StepFrames(3);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleFixture, ParticlesFollowTheObjectOnlyInLocalSpace) {
    auto& worldFx = scene.CreateObject("Smoke");
    ParticleSystem& world = Make(worldFx);
    world.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Emit needs no Play. Both particles are placed while their objects are at the origin, so the
    // later move shows which one is carried along.
    ps.Emit(1);
    world.Emit(1);
    fx.transform().SetPosition({10, 0, 0});
    worldFx.transform().SetPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(ps.WorldPosition(ps.particles()[0]).x, 10.0f);
    EXPECT_FLOAT_EQ(world.WorldPosition(world.particles()[0]).x, 0.0f);
}

TEST_F(ParticleFixture, PlayOnAwakeAtActivationAndChildrenFollowTheParent) {
    auto& child = scene.CreateObject("Child", &fx.transform());
    ParticleSystem& cps = Make(child);
    ps.Play();
    EXPECT_TRUE(cps.isPlaying());
    ps.Stop();
    EXPECT_TRUE(cps.isStopped());

    ps.Play(false);
    h.StepFrames(2);
    // Deactivation removes live particles at once, unlike a plain Stop, which lets them fly on.
    fx.SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    fx.SetActive(true);   // playOnAwake: both start again
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(cps.isPlaying());
    ps.playOnAwake = false;
    fx.SetActive(false);
    fx.SetActive(true);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleFixture, FadeOutLowersAlphaWithAge) {
    ps.fadeOut = true;
    ps.startColor = {1, 0.5f, 0, 0.8f};
    ps.Emit(1);
    h.StepFrames(2);
    engine::Color c = ps.CurrentColor(ps.particles()[0]);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Two frames make the age a quarter of the lifetime, so alpha is scaled by 1 - 0.25.
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.75f);
}

TEST(ParticleData, ReadsRangesBurstsAndEnumsFromSceneData) {
    engine::testing::Harness h;
    h.NewScene("S");
    const engine::TypeDesc* d = engine::TypeRegistry::Find("ParticleSystem");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->createComponent);
    auto* ps = &engine::CreateObject("Fx").AddComponent<ParticleSystem>();
    engine::detail::PlainReadContext ctx("fx.json");
    engine::detail::ReadStructFields(*d, ps, engine::Json::parse(R"({
        "startSpeed": [1, 3], "startSize": 0.5, "simulationSpace": "World",
        "bursts": [{"time": 0.5, "count": 4}], "startColor": "#FF000080", "loop": false})"),
                                     ctx);
    // A two-element array gives min and max, while a single number fills both.
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 1.0f);
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 3.0f);
    EXPECT_FLOAT_EQ(ps->startSize.min, 0.5f);
    EXPECT_FLOAT_EQ(ps->startSize.max, 0.5f);
    EXPECT_EQ(ps->simulationSpace, engine::ParticleSystemSimulationSpace::World);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 4);
    EXPECT_FALSE(ps->loop);
    // A range of three elements is refused with an exception, not cut down to its first two.
    EXPECT_THROW(engine::detail::ReadStructFields(*d, ps, engine::Json::parse(R"({"startSpeed": [1, 2, 3]})"), ctx),
                 engine::LoadError);
}

}  // namespace
