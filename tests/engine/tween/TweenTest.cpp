/*
 * Checks the life of a tween from creation to its end: easing, delays, loops, pausing, killing,
 * callbacks, awaiting routines and faults. The fixture steps a simulated world by 1/8 s, so a 1 s
 * tween takes exactly 8 frames and expected values are plain fractions. Tests keep a handle where
 * they need to steer or query a tween, step some frames, then compare the moved values, the
 * recorded calls and the handle. Many callbacks capture test locals by reference, so those locals
 * have to outlive the tween.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace tw = engine::tween;
using engine::Transform;
using engine::Vector3;
using tw::Ease;
using tw::LoopType;

namespace {

// Frames of 1/8 s: every time below is exact in binary.
class Tweens : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Tweens");
    Transform& Make(const char* name, Vector3 at = {}) {
        Transform& t = scene.CreateObject(name).transform();
        t.SetPosition(at);
        return t;
    }
    float X(const Transform& t) const { return t.position().x; }
};

TEST_F(Tweens, MoveFollowsItsEaseAndLandsOnTheEndOnTime) {
    struct Case {
        Ease ease;
        float halfway;
    };
    // Half the time gives 0.5, 0.5 * 0.5 = 0.25 and 1 - 0.25 = 0.75 of the 8 units for the three
    // eases.
    for (Case c : {Case{Ease::Linear, 4.0f}, Case{Ease::InQuad, 2.0f}, Case{Ease::OutQuad, 6.0f}}) {
        Transform& t = Make("Box");
        int completed = 0;
        auto m = tw::Move(t, {8, 0, 0}, 1.0f).SetEase(c.ease).OnComplete([&] { ++completed; });
        h.StepFrames(4);
        EXPECT_FLOAT_EQ(X(t), c.halfway) << tw::EaseName(c.ease);
        // Seven frames are 0.875 s, so the tween must still be running; the eighth ends it. The
        // two frames after that show that OnComplete doesn't fire again.
        h.StepFrames(3);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(m.IsPlaying());
        h.StepFrames(1);
        EXPECT_EQ(t.position(), (Vector3{8, 0, 0}));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(m.IsActive());
        h.StepFrames(2);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    Transform& t = Make("Box");
    tw::Move(t, {8, 0, 0}, 1.0f);
    h.StepFrames(4);
    EXPECT_FLOAT_EQ(X(t), 6.0f);
}

// Tweens advance after Update and routines and before LateUpdate.
class PhaseProbe : public engine::Component {
public:
    std::vector<float> inUpdate, inLate;
    void Update() override { inUpdate.push_back(transform().position().x); }
    void LateUpdate() override { inLate.push_back(transform().position().x); }
};

TEST_F(Tweens, AdvanceBetweenUpdateAndLateUpdate) {
    Transform& t = Make("Box");
    auto& probe = t.gameObject().AddComponent<PhaseProbe>();
    tw::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    h.StepFrames(2);
    // At 1 unit a frame, Update still sees the previous frame's position (0, then 1), while
    // LateUpdate sees the new one (1, then 2).
    EXPECT_EQ(probe.inUpdate, (std::vector<float>{0, 1}));
    EXPECT_EQ(probe.inLate, (std::vector<float>{1, 2}));
}

TEST_F(Tweens, DelayedTweenTakesItsStartWhenTheDelayEnds) {
    Transform& t = Make("Box");
    bool started = false;
    tw::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });
    h.StepFrames(1);
    EXPECT_FALSE(started);
    t.SetPosition({2, 0, 0});   // moved by something else during the delay
    h.StepFrames(1);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    h.StepFrames(4);   // half of the tween
    // Half of the way from 2 to 10 is 6. A start taken when the tween was made would give 5.
    EXPECT_FLOAT_EQ(X(t), 6.0f);
}

TEST_F(Tweens, KillStopsWhereItIsAndCompleteKillJumpsToTheEnd) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    std::vector<std::string> calls;
    auto ka = tw::Move(a, {8, 0, 0}, 1.0f).SetEase(Ease::Linear)
                  .OnComplete([&] { calls.push_back("a complete"); })
                  .OnKill([&] { calls.push_back("a kill"); });
    auto kb = tw::Move(b, {8, 0, 0}, 1.0f).SetEase(Ease::Linear)
                  .OnComplete([&] { calls.push_back("b complete"); })
                  .OnKill([&] { calls.push_back("b kill"); });
    // Two frames are a quarter of the way, so the plain kill leaves a at 2. Kill(true) first moves
    // b to its end and runs OnComplete, then OnKill.
    h.StepFrames(2);
    ka.Kill();
    kb.Kill(true);
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    EXPECT_FLOAT_EQ(X(b), 8.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    h.StepFrames(8);
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(ka.IsActive());
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(Tweens, KillByTargetReachesEveryTweenOnItAndNothingElse) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    bool completed = false;
    tw::Move(a, {8, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    tw::Scale(a, 3.0f, 1.0f);
    // Any object can be a target.
    float value = 0;
    // This tween writes a plain float through lambdas; SetTarget is what ties it to a and makes it
    // the third one counted by Kill(a).
    tw::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(a);
    auto other = tw::Move(b, {8, 0, 0}, 1.0f);
    h.StepFrames(2);
    Vector3 where = a.position();
    EXPECT_TRUE(tw::IsTweening(a));
    EXPECT_EQ(tw::Kill(a), 3);
    EXPECT_FALSE(tw::IsTweening(a));
    h.StepFrames(10);
    EXPECT_EQ(a.position(), where);
    EXPECT_FALSE(completed);
    EXPECT_EQ(X(b), 8.0f);
    EXPECT_FALSE(other.IsActive());

    // With complete: jump to the end and run OnComplete.
    tw::Move(a, {-4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(tw::Kill(a, true), 1);
    EXPECT_EQ(X(a), -4.0f);
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, LaterTweenWinsWhileBothRunThenTheEarlierOneGoesOn) {
    // A 0.5 s scale to 0.7, then a quicker 0.25 s scale back to 1 started in
    // the same frame: the quicker one wins while it runs, then the first
    // carries on to its own end.
    Transform& t = Make("Brick");
    t.SetLocalScale({2.5f, 2.5f, 2.5f});
    tw::Scale(t, 0.7f, 0.5f).SetEase(Ease::Linear);
    tw::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear);
    // Tweens step in the order they were made, so the later write stays. The first goes from 2.5
    // to 2.5 - 1.8 / 4 = 2.05, and the second starts from that value and covers half of its way to
    // 1, giving 1.525.
    h.StepFrames(1);
    // The later one took its start after the first one's step: 2.05.
    EXPECT_FLOAT_EQ(t.localScale().x, (2.05f + 1.0f) / 2);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    h.StepFrames(1);
    // The first tween reckons from its own start, not from the value it finds: 2.5 - 1.8 * 0.75 =
    // 1.15, although the scale was 1 a frame ago.
    EXPECT_FLOAT_EQ(t.localScale().x, 2.5f + (0.7f - 2.5f) * 0.75f);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.7f);
}

TEST_F(Tweens, TweenDiesSilentlyWithItsTarget) {
    Transform& doomed = Make("Doomed");
    Transform& other = Make("Other");
    std::vector<std::string> calls;
    auto h1 = tw::Move(doomed, {8, 0, 0}, 1.0f)
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); })
                  .OnUpdate([&] { calls.push_back("update"); });
    // A sequence dies with the target of any tween inside it.
    auto seq = tw::Sequence()
                   .Append(tw::Move(other, {1, 0, 0}, 0.25f))
                   .Append(tw::Scale(doomed, 2.0f, 0.5f))
                   .OnComplete([&] { calls.push_back("sequence complete"); });
    auto survivor = tw::Move(other, {0, 5, 0}, 1.0f);
    h.StepFrames(2);
    engine::Destroy(doomed.gameObject());
    h.StepFrames(1);   // destroyed at the end of this frame
    // The move reported updates while its target lived, so the list is emptied before looking for
    // calls after the death.
    calls.clear();
    // With the three frames before, this passes the ends of all the tweens, the survivor's 8
    // frames included, so a late completion would show.
    h.StepFrames(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(h1.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(other.position().y, 5.0f);
}

TEST_F(Tweens, CallbacksOfADestroyedComponentAreSkipped) {
    struct Owner : engine::Component {
        int* fired = nullptr;
        void Arm(Transform& t) {
            tw::Move(t, {1, 0, 0}, 0.5f).OnComplete([this] { ++*fired; });
        }
    };
    Transform& mover = Make("Mover");
    auto& owner = scene.CreateObject("Owner").AddComponent<Owner>();
    int fired = 0;
    owner.fired = &fired;
    // Registered while the component runs code (here: as the current owner).
    {
        // The callback belongs to the component that is the current owner when it is registered.
        // The scope names owner for the length of Arm; without that tie, the callback would later
        // run through a dead this pointer.
        engine::World::OwnerScope scope(h.world(), &owner);
        owner.Arm(mover);
    }
    engine::Destroy(owner.gameObject());
    h.StepFrames(8);
    EXPECT_EQ(X(mover), 1.0f);   // the tween itself goes on
    EXPECT_EQ(fired, 0);
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int frames;
        float x;
    };
    // Linear 0 → 4 in 0.5 s (4 frames), three plays.
    const Case cases[] = {
        {LoopType::Restart, 2, 2}, {LoopType::Restart, 4, 0}, {LoopType::Restart, 6, 2},
        {LoopType::Restart, 12, 4}, {LoopType::Yoyo, 2, 2},   {LoopType::Yoyo, 4, 4},
        {LoopType::Yoyo, 5, 3},     {LoopType::Yoyo, 8, 0},   {LoopType::Yoyo, 12, 4},
    };
    // On a boundary Restart already shows the start of the next play, so x is 0 after 4 frames,
    // but the last play stays at its end, 4 after 12 frames. Yoyo turns around there: 4 after 4
    // frames, 3 after 5.
    for (const Case& c : cases) {
        Transform& t = Make("Box");
        int steps = 0;
        tw::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        h.StepFrames(c.frames);
        EXPECT_FLOAT_EQ(X(t), c.x) << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " after " << c.frames;
        EXPECT_EQ(steps, c.frames / 4);
        // A case that stops early leaves a tween whose callback refers to steps, which goes away
        // with this pass of the loop.
        tw::Kill(t);
    }
}

TEST_F(Tweens, YoyoPlaysTheEaseBackwards) {
    Transform& t = Make("Box");
    tw::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    h.StepFrames(5);   // one frame into the way back: where the way out was one frame before its end
    // The way back passes the same points in reverse: 0.75 squared of 4 is 2.25. Running InQuad
    // afresh from 4 towards 0 would give 4 - 4 / 16 = 3.75.
    EXPECT_FLOAT_EQ(X(t), 4.0f * 0.75f * 0.75f);
}

TEST_F(Tweens, EndlessLoopsUntilKilled) {
    Transform& t = Make("Brush");
    auto spin = tw::LocalRotate(t, {0, 0, 360}, 0.5f, tw::RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1);
    h.StepFrames(42);   // ten plays and a half
    EXPECT_TRUE(spin.IsActive());
    EXPECT_EQ(spin.CompletedLoops(), 10);
    EXPECT_NEAR(t.localEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_EQ(spin.Duration(), std::numeric_limits<float>::infinity());
    spin.Kill();
    h.StepFrames(1);
    EXPECT_NEAR(t.localEulerAngles().z, 180.0f, 1e-3f);
}

TEST_F(Tweens, CompleteJumpsToTheEndOfTheLastPlay) {
    struct Case {
        int loops;
        LoopType type;
        float x;
    };
    // Two plays of a yoyo end back at the start; an endless tween ends its current play.
    for (Case c : {Case{3, LoopType::Yoyo, 4}, Case{2, LoopType::Yoyo, 0}, Case{-1, LoopType::Restart, 4}}) {
        Transform& t = Make("Box");
        bool completed = false;
        auto m = tw::Move(t, {4, 0, 0}, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { completed = true; });
        // Five frames reach into the second play. With three yoyo plays the box is on its way back
        // to 0 then, and still has to finish at 4, the end of the third.
        h.StepFrames(5);
        m.Complete();
        EXPECT_EQ(X(t), c.x) << c.loops;
        EXPECT_TRUE(completed);
        EXPECT_FALSE(m.IsActive());
    }
}

TEST_F(Tweens, UnscaledTweensRunWhileGameTimeIsStopped) {
    Transform& scaled = Make("Scaled");
    Transform& real = Make("Real");
    tw::Move(scaled, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    tw::Move(real, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    h.StepFrames(2);
    EXPECT_EQ(X(scaled), 0.0f);
    EXPECT_FLOAT_EQ(X(real), 2.0f);
    // At scale 2 a frame gives scaled tweens 0.25 s, half of this one, so x jumps from 0 to 2. The
    // unscaled one gets 0.125 s as before and adds 1.
    engine::Time::SetTimeScale(2);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(X(scaled), 2.0f);
    EXPECT_FLOAT_EQ(X(real), 3.0f);
}

TEST_F(Tweens, DelayedCallRunsOnRealTimeUnlessTold) {
    std::vector<std::string> calls;
    tw::DelayedCall(0.375f, [&] { calls.push_back("real"); });
    tw::DelayedCall(0.375f, [&] { calls.push_back("game"); }, false);
    auto cancelled = tw::DelayedCall(0.25f, [&] { calls.push_back("cancelled"); });
    engine::Time::SetTimeScale(0);
    h.StepFrames(1);
    cancelled.Kill();
    h.StepFrames(1);
    EXPECT_TRUE(calls.empty());
    h.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
    // The game call gains no time while the scale is 0, so these frames don't bring it closer; it
    // still needs its full three frames once the scale is 1.
    h.StepFrames(20);
    EXPECT_EQ(calls.size(), 1u);
    engine::Time::SetTimeScale(1);
    h.StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
}

class Waiter : public engine::Component {
public:
    int resumedAt = -1;
    // The handle is passed by value, so the coroutine keeps its own copy across the wait; a
    // reference could outlive the caller's handle.
    engine::Routine WaitFor(tw::Handle t) {
        co_await t.Completion();
        resumedAt = engine::Time::frameCount();
    }
    engine::Routine MoveAndWait(Transform& t) {
        co_await tw::Move(t, {1, 0, 0}, 0.5f).Completion();
        resumedAt = engine::Time::frameCount();
    }
};

TEST_F(Tweens, RoutineAwaitsCompletionAndResumesTheFrameAfter) {
    Transform& t = Make("Box");
    auto& w = scene.CreateObject("Waiter").AddComponent<Waiter>();
    w.StartRoutine(w.MoveAndWait(t));
    h.StepFrames(4);   // the tween completes in frame 4
    EXPECT_EQ(X(t), 1.0f);
    EXPECT_EQ(w.resumedAt, -1);
    h.StepFrames(1);
    // Routines run before tweens within a frame, so the end of the tween in frame 4 is first seen
    // by the routine in frame 5.
    EXPECT_EQ(w.resumedAt, 5);
}

TEST_F(Tweens, KilledOrFinishedTweensReleaseTheirWaiters) {
    Transform& t = Make("Box");
    auto& killedWaiter = scene.CreateObject("A").AddComponent<Waiter>();
    auto& doneWaiter = scene.CreateObject("B").AddComponent<Waiter>();
    auto m = tw::Move(t, {1, 0, 0}, 1.0f);
    killedWaiter.StartRoutine(killedWaiter.WaitFor(m));
    h.StepFrames(2);
    m.Kill();
    h.StepFrames(1);
    EXPECT_EQ(killedWaiter.resumedAt, 3);
    // Already over: no wait at all.
    doneWaiter.StartRoutine(doneWaiter.WaitFor(m));
    // No frame was stepped since, so the count is still 3: the routine ran to its end inside
    // StartRoutine.
    EXPECT_EQ(doneWaiter.resumedAt, 3);
}

TEST_F(Tweens, FaultInACallbackIsLoggedAndTheOthersGoOn) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    bool bDone = false;
    tw::Move(a, {1, 0, 0}, 0.25f).OnComplete([] { throw std::runtime_error("boom in callback"); });
    tw::Move(b, {1, 0, 0}, 0.25f).OnComplete([&] { bDone = true; });
    h.StepFrames(2);
    EXPECT_TRUE(h.log().Contains("boom in callback"));
    EXPECT_TRUE(bDone);
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(Tweens, FaultInASetterEndsThatTweenOnly) {
    Transform& b = Make("B");
    float value = 0;
    int calls = 0;
    auto bad = tw::To([&] { return value; },
                      [&](float v) {
                          if (++calls == 2) throw std::runtime_error("setter failed");
                          value = v;
                      },
                      1.0f, 1.0f);
    tw::Move(b, {1, 0, 0}, 0.5f);
    h.StepFrames(4);
    EXPECT_TRUE(h.log().Contains("setter failed"));
    EXPECT_FALSE(bad.IsActive());
    // The setter threw in frame 2 and was not called in frames 3 and 4. The tween had 8 frames to
    // run, so it is the fault that ended it.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(X(b), 1.0f);
}

TEST_F(Tweens, GenericTweensOfEachKind) {
    float f = 1;
    engine::Color c = engine::Color::white();
    engine::Quaternion q;
    engine::Vector2 v{1, 1};
    tw::To([&] { return f; }, [&](float x) { f = x; }, 2.0f, 0.5f).SetRelative().SetEase(Ease::Linear);
    tw::To([&] { return c; }, [&](engine::Color x) { c = x; }, engine::Color::clear(), 0.5f).SetEase(Ease::Linear);
    tw::To([&] { return q; }, [&](engine::Quaternion x) { q = x; }, engine::Quaternion::Euler(0, 0, 90), 0.5f)
        .SetEase(Ease::Linear);
    tw::To([&] { return v; }, [&](engine::Vector2 x) { v = x; }, engine::Vector2{3, -1}, 0.5f).SetEase(Ease::Linear);
    float value = -1;
    tw::Float(10, 20, 0.5f, [&](float x) { value = x; }).SetEase(Ease::Linear);
    h.StepFrames(2);
    EXPECT_FLOAT_EQ(f, 2.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_NEAR(q.eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(v, (engine::Vector2{2, 0}));
    EXPECT_FLOAT_EQ(value, 15.0f);
    h.StepFrames(2);
    EXPECT_EQ(f, 3.0f);
    EXPECT_EQ(c, engine::Color::clear());
    EXPECT_NEAR(q.eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(value, 20.0f);
}

TEST_F(Tweens, PauseHoldsAndPlayResumes) {
    Transform& t = Make("Box");
    auto m = tw::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    h.StepFrames(1);
    m.Pause();
    EXPECT_FALSE(m.IsPlaying());
    h.StepFrames(5);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    // Paused frames don't count as elapsed time, so exactly three of the four frames are left to
    // play.
    EXPECT_FLOAT_EQ(m.Elapsed(), 0.125f);
    m.Play();
    h.StepFrames(3);
    EXPECT_EQ(X(t), 4.0f);
    EXPECT_FALSE(m.IsActive());
}

TEST_F(Tweens, HandlesOfFinishedOrNoTweensDoNothing) {
    Transform& t = Make("Box");
    tw::Handle none;
    none.SetEase(Ease::Linear).SetLoops(3).OnComplete([] {}).Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(none.empty());

    auto m = tw::Move(t, {1, 0, 0}, 0.25f);
    h.StepFrames(2);
    EXPECT_TRUE(m.IsComplete());
    bool called = false;
    // A finished tween can't be brought back: neither new loops nor Play revive it, and a callback
    // added now is not called, even by Complete or Kill(true).
    m.SetLoops(5).OnComplete([&] { called = true; }).Play();
    m.Complete();
    m.Kill(true);
    h.StepFrames(4);
    EXPECT_FALSE(called);
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(X(t), 1.0f);
}

TEST_F(Tweens, HandlesOutliveTheirWorld) {
    Transform& t = Make("Box");
    auto m = tw::Move(t, {1, 0, 0}, 1.0f);
    auto s = tw::Sequence().Append(tw::Scale(t, 2.0f, 1.0f));
    h.StepFrames(1);
    // From here on t refers to an object of the world that was torn down, so the test uses the
    // handles and leaves t alone.
    h.Restart();
    h.NewScene("Again");
    EXPECT_FALSE(m.IsActive());
    m.Kill();
    m.SetEase(Ease::Linear).OnComplete([] {});
    s.Append(tw::Handle{}).Kill();
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(Tweens, ChainedByCompletionTheNextPicksUpWhereTheLastEnded) {
    Transform& t = Make("Box");
    tw::Move(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // Made inside the first tween's completion in frame 4, this takes its start at 2 and makes
        // its first step in frame 5. A step in frame 4 as well would shift the later samples by
        // 0.5.
        tw::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    });
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        h.StepFrames(1);
        xs.push_back(X(t));
    }
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4}));
}

TEST_F(Tweens, StepAllDrivesTweensByHand) {
    Transform& t = Make("Box");
    tw::MoveX(t, 4, 1.0f).SetEase(Ease::Linear);
    tw::MoveY(t, 4, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is scaled time, the second unscaled. MoveX gets 0.25 s and reaches 1;
    // MoveY, set to unscaled time, gets 0.5 s and reaches 2.
    tw::StepAll(0.25f, 0.5f);
    EXPECT_EQ(t.position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(tw::KillAll(), 2);
    EXPECT_EQ(tw::ActiveCount(), 0);
}

}  // namespace
