// The pool level: the two pumps draining the dirty water, the net fishing
// the litter out, the pipe filling the pool, their three steps and the
// scenery that loses its dusty look.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/SceneFile.h"
#include "engine/draw/LiquidEffect2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/GamePlay/StateController/PumpPoolState.h"
#include "game/GamePlay/StateController/TrashState.h"
#include "game/GamePlay/StateController/WaterState.h"
#include "game/Outdoor/L3Pool_HandPump.h"
#include "game/Outdoor/L3Pool_NetUpdated.h"
#include "game/Outdoor/L3Pool_Trash.h"
#include "game/Outdoor/L3Pool_VaccumPump.h"
#include "game/Outdoor/L3Pool_WaterPipe.h"
#include "game/Outdoor/L3_Pool.h"
#include "tests/game/Core/ScratchRig.h"
#include "tests/game/GamePlay/StagedRig.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

using engine::AudioCallKind;
using engine::Vector2;
using engine::Vector3;
using staged::Notices;

// The pool as its tools see it: a main camera that takes the pointer on
// colliders, an event system and the feedback services.
struct Pool {
    // The harness comes first because the scene and then the camera are built from it, in this
    // order.
    engine::testing::Harness h;
    engine::Scene& s;
    engine::Camera& cam;
    FeedbackServices fx;

    // The step sets how finely time is sampled. Long drains pass 0.05 to need fewer frames, and
    // the pipe tests pass 0.1 so that one frame is a tenth of a one-second fill.
    explicit Pool(float frameStep = 0.02f)
        : h({.frameStep = frameStep}), s(h.NewScene("Pool")), cam(rig::MainCamera(s)) {
        // Taps reach a pump through its collider: the raycaster finds the collider under the
        // finger and the event system passes the tap on.
        cam.gameObject().AddComponent<engine::Physics2DRaycaster>();
        s.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        fx = BuildFeedbackServices(s);
    }

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Tap(Vector3 at) { h.touch(0).Tap(px(at)); }

    // The dirty water at y scale `level`, drawn by a sprite that carries the
    // liquid effect when `withEffect`.
    engine::GameObject& Water(float level, bool withEffect) {
        engine::GameObject& w = s.CreateObject("DirtyWater");
        w.transform().SetPosition({0, -3, 0});
        // The x scale of 1.5 differs from y and z, so a pump that scaled more than the level would
        // be noticed.
        w.transform().SetLocalScale({1.5f, level, 1});
        w.AddComponent<engine::SpriteRenderer>();
        if (withEffect) w.AddComponent<engine::LiquidEffect2D>();
        return w;
    }

    // Builds a progress bar whose fill image is a child object. It starts hidden so that a test
    // can see the tool show it.
    ProcessStepUI& Bar(const char* name = "Bar") {
        engine::GameObject& barObject = s.CreateObject(name);
        barObject.SetActive(false);
        auto& fill = s.CreateObject("Fill", &barObject.transform()).AddComponent<engine::Image>();
        auto& bar = barObject.AddComponent<ProcessStepUI>();
        bar.fillBar = fill;
        bar.fillDuration = 0.0f;   // shows each reported value on the next frame
        return bar;
    }

    // An animator whose controller knows the bool "Fade".
    engine::Animator& Hint() {
        // The bool has to be declared in the controller for the animator to hold it, so that the
        // tests can read back what a pump set.
        auto ctrl = std::make_shared<engine::AnimatorController>();
        ctrl->states.resize(1);
        ctrl->states[0].name = "Idle";
        ctrl->parameters.resize(1);
        ctrl->parameters[0].name = "Fade";
        ctrl->parameters[0].type = engine::AnimatorControllerParameterType::Bool;
        auto& a = s.CreateObject("Hint").AddComponent<engine::Animator>();
        a.runtimeAnimatorController = ctrl;
        return a;
    }

    engine::ParticleSystem& Effect(const char* name) {
        auto& p = s.CreateObject(name).AddComponent<engine::ParticleSystem>();
        // Keeps the particles still until a tool plays them, so isPlaying tells what the tool did.
        p.playOnAwake = false;
        return p;
    }

    engine::GameObject& Hidden(const char* name) {
        engine::GameObject& g = s.CreateObject(name);
        g.SetActive(false);
        return g;
    }

    // Counts log entries. The tests count "Completed" to learn how often a bar was completed,
    // separately from the tool's own event.
    int Said(const char* text) { return h.log().Count(text); }
};

// Reads the share that is drawn, not the one reported. With a fillDuration of 0 the two agree from
// the next frame on, so step a frame before calling it.
float Fill(const ProcessStepUI& bar) { return bar.fillBar->fillAmount; }

// Whether the looping channel's last call stopped it.
bool LoopStopped(engine::testing::Harness& h) {
    // A channel without calls yields false, so a loop that was not started cannot pass for one
    // that was stopped.
    const std::vector<engine::AudioCall> calls = h.audio().OnSource("SFXLoop");
    return !calls.empty() && calls.back().kind == AudioCallKind::Stop;
}

// A hand pump at the origin (its collider takes the taps) over its water.
struct HandPumpSetup {
    // The pointers are set in the constructor body, since the objects can be created only in the
    // given Pool's scene. The Pool must outlive this struct.
    L3Pool_HandPump* pump = nullptr;
    engine::GameObject* water = nullptr;
    int done = 0;

    HandPumpSetup(Pool& p, float level, bool withEffect) {
        engine::GameObject& o = p.s.CreateObject("HandPump");
        o.AddComponent<engine::BoxCollider2D>().size = {2, 2};
        pump = &o.AddComponent<L3Pool_HandPump>();
        water = &p.Water(level, withEffect);
        pump->dirtyWaterPivot = *water;
        // Without the effect the field stays null. The pump then skips the fade and hides the
        // water at once.
        if (withEffect) pump->liquidFX = *water->GetComponent<engine::LiquidEffect2D>();
        // The listener captures this, so the setup must stay at its address while the pump can
        // still complete.
        pump->OnCompleted.Add([this] { ++done; });
    }
};

// A stroke takes 0.007 off a level of 1, and the pool counts as dry at 0.97. Four strokes reach
// 0.972; the fifth would reach 0.965 and is held at 0.97, which starts the fade and then the
// completion.
TEST(PoolHandPump, FiveTapsDrainAFullPoolAndTheWaterFadesBeforeItCompletes) {
    Pool p;
    HandPumpSetup hp(p, 1.0f, true);
    L3Pool_HandPump& pump = *hp.pump;
    ProcessStepUI& bar = p.Bar();
    engine::Animator& hint = p.Hint();
    engine::Animator& anim = p.s.CreateObject("PumpAnim").AddComponent<engine::Animator>();
    anim.SetEnabled(false);
    engine::ParticleSystem& outflow = p.Effect("Outflow");
    engine::GameObject& top = p.Hidden("TopAdd");
    pump.processUI = bar;
    pump.hintObject = hint;
    pump.spAnim = anim;
    pump.waterPar = outflow;
    pump.topAdd = top;
    pump.pumpSound = engine::AudioClip::Make("pump", 0.3f);
    auto* sprite = hp.water->GetComponent<engine::SpriteRenderer>();

    // The first frame shows the bar, raises the hint and takes maxWater from the water's scale, so
    // it has to come before the first tap.
    p.h.StepFrame();
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_TRUE(hint.GetBool("Fade")) << "ready for the first tap";
    EXPECT_FLOAT_EQ(pump.maxWater, 1.0f);

    const float levels[] = {0.993f, 0.986f, 0.979f, 0.972f};
    for (float level : levels) {
        p.Tap({0, 0, 0});
        EXPECT_TRUE(pump.isWorking);
        EXPECT_FALSE(hint.GetBool("Fade"));
        EXPECT_TRUE(anim.enabled());
        EXPECT_TRUE(outflow.isPlaying());
        // By now the level has landed although the stroke is still going on, which is why the next
        // tap is ignored.
        p.h.AdvanceSeconds(0.3f);
        EXPECT_NEAR(hp.water->transform().localScale().y, level, 1e-5f);
        EXPECT_FLOAT_EQ(pump.currentWater, hp.water->transform().localScale().y);
        EXPECT_EQ(hp.water->transform().localScale().x, 1.5f) << "only the level moves";
        p.Tap({0, 0, 0});   // during the stroke: ignored
        // Lets the rest of the stroke and the hint delay run out. Tapping sooner would lose the
        // next stroke and break the list of levels.
        p.h.AdvanceSeconds(1.6f);
        EXPECT_NEAR(hp.water->transform().localScale().y, level, 1e-5f);
        EXPECT_FALSE(pump.isWorking);
        EXPECT_TRUE(hint.GetBool("Fade"));
        EXPECT_FALSE(anim.enabled());
        EXPECT_FALSE(outflow.isPlaying());
    }
    EXPECT_EQ(hp.done, 0);
    EXPECT_TRUE(hp.water->activeSelf());

    p.Tap({0, 0, 0});
    p.h.AdvanceSeconds(0.5f);
    EXPECT_NEAR(hp.water->transform().localScale().y, 0.97f, 1e-5f) << "held at the dry line";
    // The hand pump's bar shows the share of the starting level that is gone, 1 - 0.97 / 1 = 0.03,
    // so it is far from full even when the pool is dry.
    EXPECT_NEAR(Fill(bar), 0.03f, 1e-4f);
    EXPECT_EQ(hp.done, 0);
    // About one second after the tap the fade is under way. The sprite is partly transparent and
    // the completion is still held back.
    p.h.AdvanceSeconds(0.5f);
    EXPECT_GT(sprite->color.a, 0.0f) << "fading";
    EXPECT_LT(sprite->color.a, 1.0f);
    EXPECT_EQ(hp.done, 0) << "completion waits for the fade";
    p.h.AdvanceSeconds(0.6f);
    EXPECT_EQ(hp.done, 1);
    EXPECT_FALSE(hp.water->activeSelf());
    // The liquid effect and the sprite each have their own alpha, and both must reach zero.
    EXPECT_EQ(pump.liquidFX->alpha, 0.0f);
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_TRUE(top.activeSelf());
    EXPECT_EQ(p.Said("Completed"), 1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_TRUE(pump.isWorking) << "until the hint delay has passed";
    p.h.AdvanceSeconds(1.3f);
    EXPECT_FALSE(pump.isWorking);

    // Nine taps were made: five strokes and four ignored ones. Sound and vibration follow the
    // strokes.
    EXPECT_EQ(p.h.audio().Count("pump", AudioCallKind::PlayOneShot), 5) << "one per stroke, none for ignored taps";
    EXPECT_EQ(p.h.vibration().Count(), 5);
}

// Tries starting levels on both sides of the dry line, without a liquid effect, so completion
// needs no fade and can be checked soon after the tap.
TEST(PoolHandPump, AStrokeLowersTheWaterByAShareOfItsStartingLevel) {
    struct Case {
        // The water's y scale, which the pump takes as maxWater on its first frame.
        float start;
        float afterOneTap;
        bool completes;
        float bar;
    };
    // A stroke is 0.7 percent of the start: 2.0 loses 0.014 and the bar shows 0.014 / 2 = 0.007.
    // From 0.9705 it would reach about 0.9637, so it is held at 0.97. A start of 0.5 stays as it
    // is, because holding it at 0.97 would raise the water. For a start of 0 the share would be 0
    // / 0, and the bar is expected to be full.
    const Case cases[] = {
        {2.0f, 1.986f, false, 0.007f},
        {0.9705f, 0.97f, true, 1.0f - 0.97f / 0.9705f},   // within a hair of the dry line
        {0.5f, 0.5f, true, 0.0f},                         // already below it: no rise
        {0.0f, 0.0f, true, 1.0f},                         // nothing to drain
    };
    for (const Case& c : cases) {
        Pool p;
        HandPumpSetup hp(p, c.start, false);
        ProcessStepUI& bar = p.Bar();
        hp.pump->processUI = bar;
        // The pump has to record its starting level before the tap, since both the stroke and the
        // bar are measured against it.
        p.h.StepFrame();
        p.Tap({0, 0, 0});
        p.h.AdvanceSeconds(0.7f);
        EXPECT_NEAR(hp.pump->currentWater, c.afterOneTap, 1e-5f) << c.start;
        EXPECT_NEAR(Fill(bar), c.bar, 1e-4f) << c.start;
        EXPECT_EQ(hp.done, c.completes ? 1 : 0) << c.start;
        EXPECT_EQ(hp.water->activeSelf(), !c.completes) << c.start << ": without an effect the water goes at once";
    }
}

// Two separate pools. In the first the water is already at the dry line for the second tap, and in
// the second the pump has no water assigned.
TEST(PoolHandPump, ATapOnADryPoolCompletesAgainAndWithoutWaterTapsDoNothing) {
    {
        Pool p;
        HandPumpSetup hp(p, 0.9705f, false);
        ProcessStepUI& bar = p.Bar();
        hp.pump->processUI = bar;
        p.h.StepFrame();
        p.Tap({0, 0, 0});
        // Long enough for the pump to stop working; a tap made earlier would be ignored and the
        // second completion would not come.
        p.h.AdvanceSeconds(2.0f);
        ASSERT_EQ(hp.done, 1);
        p.Tap({0, 0, 0});
        p.h.AdvanceSeconds(2.0f);
        EXPECT_EQ(hp.done, 2);
        EXPECT_EQ(p.Said("Completed"), 2);
        // The second stroke starts at the dry line and is held there, so completing again does not
        // lower the water.
        EXPECT_NEAR(hp.water->transform().localScale().y, 0.97f, 1e-5f);
    }
    Pool dry;
    engine::GameObject& o = dry.s.CreateObject("HandPump");
    o.AddComponent<engine::BoxCollider2D>().size = {2, 2};
    // dirtyWaterPivot is left unset. The tap must then do nothing at all: no stroke, no sound and
    // no error in the log.
    auto& pump = o.AddComponent<L3Pool_HandPump>();
    pump.pumpSound = engine::AudioClip::Make("pump", 0.3f);
    dry.h.StepFrame();
    dry.Tap({0, 0, 0});
    EXPECT_FALSE(pump.isWorking);
    EXPECT_EQ(dry.h.audio().Count("pump"), 0);
    EXPECT_EQ(dry.h.log().Count(engine::LogLevel::Error), 0);
}

// Nothing here starts the pump; it begins by itself after a short wait. The test follows the wait,
// the drain, the fade and the silence afterwards.
TEST(PoolVacuumPump, DrainsForTenSecondsFromItsFirstFrameThenFadesTheWater) {
    Pool p(0.05f);
    engine::GameObject& water = p.Water(1.0f, true);
    ProcessStepUI& bar = p.Bar();
    engine::GameObject& top = p.Hidden("TopAdd");
    engine::GameObject& o = p.s.CreateObject("VacuumPump");
    auto& pump = o.AddComponent<L3Pool_VaccumPump>();
    pump.dirtyWaterPivot = water;
    pump.processUI = bar;
    pump.topAdd = top;
    // Set to a value unlike the ten seconds that the drain takes, so a drain that followed this
    // field would already be over at the halfway check.
    pump.pumpDuration = 4.0f;
    pump.vaccumSound = engine::AudioClip::Make("vacuum", 1.0f);
    int done = 0;
    pump.OnCompleted.Add([&] { ++done; });

    p.h.StepFrame();
    // The test did not assign liquidFX, so the pump must have taken it from the water object.
    ASSERT_TRUE(pump.liquidFX) << "found on the water";
    EXPECT_TRUE(bar.gameObject().activeSelf());
    // The pump is still waiting at 0.2 s and working by 0.35 s. The loop sound has to start with
    // the drain, not with the wait.
    p.h.AdvanceSeconds(0.2f);
    EXPECT_FALSE(pump.isWorking);
    EXPECT_EQ(p.h.audio().Count("vacuum"), 0);
    p.h.AdvanceSeconds(0.15f);
    EXPECT_TRUE(pump.isWorking);
    EXPECT_EQ(p.h.audio().Count("vacuum", AudioCallKind::Play), 1);
    EXPECT_GT(p.h.vibration().Count(), 0);

    p.h.AdvanceSeconds(5.0f);
    // The level falls from 1 to 0.97 in ten seconds, or 0.003 per second, so it is near 0.985
    // halfway. The tolerance of 0.001 allows for about a third of a second.
    EXPECT_NEAR(water.transform().localScale().y, 0.985f, 0.001f);
    // Unlike the hand pump's bar, this one shows the share of the drain that is done, so it reads
    // one half here and full at the dry line.
    EXPECT_NEAR(Fill(bar), 0.5f, 0.02f);
    p.h.AdvanceSeconds(5.1f);
    EXPECT_NEAR(water.transform().localScale().y, 0.97f, 1e-5f);
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f) << "after 10 s, whatever pumpDuration says";
    EXPECT_TRUE(water.activeSelf()) << "fading";
    EXPECT_EQ(done, 0);

    // Leaves time for the fade. The completion, the hiding of the water and the end of the loop
    // sound all come after it.
    p.h.AdvanceSeconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(water.activeSelf());
    EXPECT_EQ(water.GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    EXPECT_TRUE(top.activeSelf());
    EXPECT_EQ(p.Said("Completed"), 1);
    EXPECT_FALSE(pump.isWorking);
    EXPECT_TRUE(LoopStopped(p.h));
    // Vibration repeats while the pump works, so an unchanged count after another second shows
    // that the repetition has ended.
    const int pulses = p.h.vibration().Count();
    p.h.AdvanceSeconds(1.0f);
    EXPECT_EQ(p.h.vibration().Count(), pulses) << "the loop has stopped";

    // The water object is inactive now, and a new call must not begin another drain on it.
    pump.EvacuateWater();
    p.h.AdvanceSeconds(1.0f);
    EXPECT_FALSE(pump.isWorking) << "nothing to drain once the water is hidden";
}

// The pump counts as working only once the drain has begun. A call during the wait before it is
// therefore accepted and completes too, while a call during the drain is ignored.
TEST(PoolVacuumPump, ASecondCallBeforeTheDrainBeginsStartsASecondDrain) {
    struct Case {
        const char* name;
        bool withWater;
        float secondCallAt;   // < 0: none
        int completions;
    };
    // The wait ends between 0.2 and 0.35 s, so 0.1 falls inside it and 1.0 falls in the drain.
    const Case cases[] = {
        {"one drain", true, -1.0f, 1},
        {"called again while waiting", true, 0.1f, 2},
        {"called again while draining", true, 1.0f, 1},
        {"no water", false, 0.1f, 0},
    };
    for (const Case& c : cases) {
        Pool p(0.05f);
        auto& pump = p.s.CreateObject("VacuumPump").AddComponent<L3Pool_VaccumPump>();
        // Without a liquid effect there is no fade, so the completions follow the drain directly.
        if (c.withWater) pump.dirtyWaterPivot = p.Water(1.0f, false);
        int done = 0;
        pump.OnCompleted.Add([&] { ++done; });
        p.h.StepFrame();
        if (c.secondCallAt >= 0) {
            p.h.AdvanceSeconds(c.secondCallAt);
            pump.EvacuateWater();
        }
        // Covers the wait and the ten-second drain, also for a second drain that began 0.1 s
        // later.
        p.h.AdvanceSeconds(12.0f);
        EXPECT_EQ(done, c.completions) << c.name;
        EXPECT_FALSE(pump.isWorking) << c.name;
    }
}

// A pipe with its bar and its mask. The pipe begins to fill when it is shown, so it is built
// inactive and activated once its fields and listener are in place.
struct PipeSetup {
    L3Pool_WaterPipe* pipe = nullptr;
    engine::GameObject* mask = nullptr;
    ProcessStepUI* bar = nullptr;
    int done = 0;

    explicit PipeSetup(Pool& p) {
        bar = &p.Bar("PipeBar");
        mask = &p.s.CreateObject("WaterMask");
        // Unequal x and y let a test see that the fill starts from x and overwrites y with it.
        mask->transform().SetLocalScale({0.2f, 0.7f, 1});
        auto& o = p.s.CreateObject("WaterPipe");
        o.SetActive(false);   // shown by its step
        pipe = &o.AddComponent<L3Pool_WaterPipe>();
        pipe->processStepUI = *bar;
        pipe->waterMask = *mask;
        // Together with the 0.1 s frames of the tests this makes ten frames per fill, each
        // covering a tenth of the way.
        pipe->fillDuration = 1.0f;
        pipe->targetScaleX = 1.5f;
        pipe->waterFillingSound = engine::AudioClip::Make("filling", 1.0f);
        pipe->waterPar = p.Effect("Splash");
        pipe->OnCompleted.Add([this] { ++done; });
        o.SetActive(true);
    }
};

// Checks the fill at its middle and its end. The pipe reports its own completion and fills the
// bar, but completing the bar is left to the step.
TEST(PoolWaterPipe, FillsTheMaskOverItsDurationAndLeavesTheBarToItsStep) {
    Pool p(0.1f);
    PipeSetup w(p);
    p.h.StepFrame();
    EXPECT_TRUE(w.bar->gameObject().activeSelf());
    EXPECT_TRUE(w.pipe->isWorking);
    EXPECT_TRUE(w.pipe->waterPar->isPlaying());
    EXPECT_EQ(p.h.audio().Count("filling", AudioCallKind::Play), 1);

    // With the frame above this makes five frames, half of the fill. The x scale is 0.2 + 1.3 *
    // 0.5 = 0.85, where 1.3 is the distance from 0.2 to 1.5.
    p.h.StepFrames(4);
    const Vector3 mid = w.mask->transform().localScale();
    EXPECT_NEAR(mid.x, 0.2f + 1.3f * 0.5f, 1e-4f);
    EXPECT_EQ(mid.y, mid.x) << "a uniform scale from the start x";
    EXPECT_EQ(mid.z, mid.x);
    w.pipe->AddWater();   // already filling: ignored

    // Twice the time that is left. The mask must stop exactly at the target, and the ignored
    // AddWater call must not add a second completion.
    p.h.AdvanceSeconds(1.0f);
    EXPECT_EQ(w.mask->transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(w.done, 1);
    EXPECT_FALSE(w.pipe->isWorking);
    EXPECT_FALSE(w.pipe->waterPar->isPlaying());
    EXPECT_TRUE(LoopStopped(p.h));
    EXPECT_FLOAT_EQ(Fill(*w.bar), 1.0f);
    EXPECT_TRUE(w.bar->gameObject().activeSelf()) << "the pipe does not complete its bar";
    EXPECT_EQ(p.Said("Completed"), 0);
}

// Stopping differs from finishing: the effect and the sound end, but the mask keeps its size and
// no completion is raised.
TEST(PoolWaterPipe, StopWaterHaltsTheFillWithoutCompletingAndAddWaterGoesOnFromThere) {
    Pool p(0.1f);
    PipeSetup w(p);
    // Three of ten frames put the x scale at 0.2 + 1.3 * 0.3 = 0.59, well short of the target.
    p.h.StepFrames(3);
    w.pipe->StopWater();
    const Vector3 halted = w.mask->transform().localScale();
    EXPECT_FALSE(w.pipe->isWorking);
    EXPECT_FALSE(w.pipe->waterPar->isPlaying());
    EXPECT_TRUE(LoopStopped(p.h));
    // Twice the full duration, so a fill that was still running would have reached its end and
    // raised the completion.
    p.h.AdvanceSeconds(2.0f);
    EXPECT_EQ(w.mask->transform().localScale(), halted);
    EXPECT_EQ(w.done, 0);

    w.pipe->AddWater();
    // The call itself takes the first step, before a frame has passed: 0.59 + 0.91 * 0.1 = 0.681.
    // The new fill takes its full duration for the shorter distance.
    EXPECT_NEAR(w.mask->transform().localScale().x, halted.x + (1.5f - halted.x) * 0.1f, 1e-4f)
        << "the first tenth of a new fill from where the last one stopped";
    p.h.AdvanceSeconds(1.0f);
    EXPECT_EQ(w.done, 1);
    EXPECT_EQ(w.mask->transform().localScale().x, 1.5f);
}

// The net at the origin in a pool 10 x 6 around the origin, with a holder
// above it. Its trigger sits on a kinematic body so that litter reports.
struct NetSetup {
    // Filled in by the constructor, because the objects need the scene of the given Pool.
    L3Pool_NetUpdated* net = nullptr;
    engine::BoxCollider2D* area = nullptr;
    engine::BoxCollider2D* self = nullptr;
    engine::GameObject* holder = nullptr;
    int done = 0;

    // The net's size is a parameter because the room left for it in the pool depends on it.
    NetSetup(Pool& p, Vector2 netSize = {2, 2}) {
        area = &p.s.CreateObject("PoolArea").AddComponent<engine::BoxCollider2D>();
        area->size = {10, 6};
        area->isTrigger = true;
        engine::GameObject& o = p.s.CreateObject("Net");
        o.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        self = &o.AddComponent<engine::BoxCollider2D>();
        self->size = netSize;
        self->isTrigger = true;
        net = &o.AddComponent<L3Pool_NetUpdated>();
        net->DragSpeed = 1000;
        net->dragArea = *area;
        net->selfCollider = *self;
        // The holder is a child of the net, so it travels with it and caught litter travels along.
        holder = &p.s.CreateObject("NetHolder", &o.transform());
        holder->transform().SetLocalPosition({0, 1, 0});
        net->trashHolder = *holder;
        net->parClip = engine::AudioClip::Make("catch", 0.2f);
        net->OnCompleted.Add([this] { ++done; });
    }
};

// Makes a piece of litter. The tag and the L3Pool_Trash component can be varied apart from each
// other, because the net needs both to catch something; with one alone the object is a decoy.
engine::GameObject& Litter(Pool& p, const char* name, Vector3 at, const char* tag = "Trash", bool piece = true) {
    engine::GameObject& o = p.s.CreateObject(name);
    o.tag = tag;
    o.transform().SetPosition(at);
    // Starts at 0.8 so that the shrinking on the way to the holder can be measured.
    o.transform().SetLocalScale({0.8f, 0.8f, 1});
    o.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    if (piece) o.AddComponent<L3Pool_Trash>();
    return o;
}

// Calls the clamp directly with positions that a finger could ask for, so neither a drag nor its
// smoothing affects the result.
TEST(PoolNet, ClampHoldsTheNetInsideThePoolAwayFromItsEdges) {
    struct Case {
        const char* name;
        Vector2 netSize;
        bool withArea;
        Vector3 target;
        Vector3 expected;
    };
    // The pool reaches 5 to the side and 3 up. Less half the net, 1, and a gap of 0.1, that leaves
    // 3.9 and 1.9. A net 12 wide makes the limits cross, with -5 + 6 + 0.1 = 1.1 as the lower and
    // -1.1 as the upper; the lower one wins. The z value passes through unchanged.
    const Case cases[] = {
        {"inside", {2, 2}, true, {1, 1, 5}, {1, 1, 5}},
        {"past the right and top", {2, 2}, true, {9, 9, 5}, {3.9f, 1.9f, 5}},
        {"past the left and bottom", {2, 2}, true, {-9, -9, 0}, {-3.9f, -1.9f, 0}},
        {"wider than the pool", {12, 2}, true, {3, 0, 0}, {1.1f, 0, 0}},
        {"no area", {2, 2}, false, {9, 9, 5}, {9, 9, 5}},
    };
    for (const Case& c : cases) {
        Pool p;
        NetSetup n(p, c.netSize);
        n.net->tiltAmount = 0;   // a tilted net is wider
        // Without an area there is nothing to clamp to, and the target has to come back as it was.
        if (!c.withArea) n.net->dragArea = nullptr;
        p.h.StepFrame();
        const Vector3 got = n.net->ClampInsideCollider2D(c.target);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_EQ(got.z, c.expected.z) << c.name;
    }
}

TEST(PoolNet, ADraggedNetStaysInThePoolAndTiltsAgainstItsMotion) {
    Pool p;
    NetSetup n(p);
    p.h.StepFrame();
    // Gives the tilt as a signed angle, so that a clockwise lean reads as negative and not as
    // nearly 360.
    auto tilt = [&] { return engine::Mathf::DeltaAngle(0, n.net->transform().eulerAngles().z); };

    p.h.touch(0).Down(p.px({0, 0, 0}));
    p.h.touch(0).MoveTo(p.px({1, 0, 0}), 2);
    EXPECT_LT(tilt(), 0.0f) << "moving right tilts it clockwise";
    // Ten degrees is the most the net leans, however fast it is dragged.
    EXPECT_GE(tilt(), -10.0f);
    // The finger goes far outside the pool while the net has to stop at the right edge.
    p.h.touch(0).MoveTo(p.px({20, 0, 0}), 3);
    // 5 - 1 - 0.1, a little less while the tilt widens the net
    EXPECT_LE(n.net->transform().position().x, 3.9f + 1e-4f);
    EXPECT_GT(n.net->transform().position().x, 3.8f);
    // lastPosition has to hold the clamped position. If it held the finger's, a net resting at the
    // edge would seem to be moving and would stay tilted.
    EXPECT_EQ(n.net->lastPosition, n.net->transform().position());
    p.h.touch(0).MoveTo(p.px({-20, 0, 0}), 10);
    EXPECT_GE(n.net->transform().position().x, -3.9f - 1e-4f);
    EXPECT_LT(n.net->transform().position().x, -3.8f);
    EXPECT_GT(tilt(), 0.0f) << "moving left tilts it the other way";
    // The tilt fades over many frames, so the finger rests for 100 of them, or two seconds, before
    // the net is expected to be level.
    p.h.touch(0).Hold(100);
    EXPECT_NEAR(tilt(), 0.0f, 0.01f) << "a still net levels out";
    p.h.touch(0).Up();
}

// Follows one bottle from the touch through its flight to the holder, then adds a can to reach the
// total. The leaf and the stone lie in the net throughout and must be left alone.
TEST(PoolNet, LitterTheNetTouchesFliesIntoTheHolderAndCounts) {
    Pool p;
    NetSetup n(p);
    ProcessStepUI& bar = p.Bar();
    n.net->processUI = bar;
    n.net->totalTrashes = 2;
    engine::GameObject& bottle = Litter(p, "Bottle", {3, -2, 0});
    engine::GameObject& can = Litter(p, "Can", {-3, -2, 0});
    // The leaf has the component but not the tag; the stone below has the tag but not the
    // component.
    engine::GameObject& leaf = Litter(p, "Leaf", {-3, 2, 0}, "Untagged");
    engine::GameObject& stone = Litter(p, "Stone", {3, 2, 0}, "Trash", false);
    // The litter starts in the corners, clear of the net, so this frame passes without a catch and
    // later contacts come from moving the pieces.
    p.h.StepFrame();
    EXPECT_TRUE(bar.gameObject().activeSelf());

    for (engine::GameObject* decoy : {&leaf, &stone}) decoy->transform().SetPosition({0, 0, 0});
    bottle.transform().SetPosition({0.5f, 0, 0});
    p.h.StepFrames(2);
    auto* piece = bottle.GetComponent<L3Pool_Trash>();
    // The touch marks the piece at once and gives it the holder as its goal; counting waits until
    // it lands.
    EXPECT_TRUE(piece->isStatic);
    EXPECT_EQ(piece->netPos.get(), n.holder);
    EXPECT_EQ(p.h.audio().Count("catch", AudioCallKind::PlayOneShot), 1) << "only the tagged piece";
    // About halfway through the flight: the piece lies between its start at 0.5 and the holder at
    // 0, it is already smaller, and the counter has not moved.
    p.h.AdvanceSeconds(0.3f);
    const float x = bottle.transform().position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 0.5f) << "on its way to the holder";
    EXPECT_LT(bottle.transform().localScale().x, 0.8f);
    EXPECT_EQ(n.net->counter, 0);
    p.h.AdvanceSeconds(0.35f);
    EXPECT_EQ(n.net->counter, 1);
    EXPECT_EQ(bottle.transform().parent(), &n.holder->transform());
    EXPECT_NEAR((bottle.transform().position() - n.holder->transform().position()).magnitude(), 0, 1e-4f);
    // A caught piece ends at half its size, 0.8 / 2 = 0.4. The world scale is compared because the
    // piece now has a parent.
    EXPECT_NEAR(bottle.transform().lossyScale().x, 0.4f, 1e-4f);
    EXPECT_NEAR(Fill(bar), 0.5f, 1e-4f);
    EXPECT_EQ(n.done, 0);

    n.net->OnTriggerEnter2D(*bottle.GetComponent<engine::Collider2D>());   // touching again on its way
    can.transform().SetPosition({0, -0.5f, 0});
    p.h.AdvanceSeconds(0.7f);
    // The bottle touched the net twice and the can once. A second flight for the bottle would have
    // made this 3.
    EXPECT_EQ(n.net->counter, 2) << "each piece counts once";
    EXPECT_EQ(n.done, 1);
    EXPECT_EQ(p.Said("Completed"), 1);
    EXPECT_EQ(leaf.transform().parent(), nullptr);
    EXPECT_EQ(stone.transform().parent(), nullptr);
}

// The net does not stop catching at its total, so the completion can be raised more than once.
// Listeners must cope with that.
TEST(PoolNet, EveryPieceAtOrPastTheTotalCompletesTheNet) {
    struct Case {
        int total;
        int pieces;
        int completions;
    };
    // With a total of 2, four pieces complete on the second, third and fourth arrival. A total of
    // 0 does not complete by itself; the check comes with a piece landing, so one piece gives one
    // completion.
    const Case cases[] = {{2, 2, 1}, {2, 4, 3}, {0, 1, 1}};
    for (const Case& c : cases) {
        Pool p;
        NetSetup n(p);
        ProcessStepUI& bar = p.Bar();
        n.net->processUI = bar;
        n.net->totalTrashes = c.total;
        std::vector<engine::GameObject*> litter;
        // Placed in a row below the net's reach, so that the first frame catches nothing.
        for (int i = 0; i < c.pieces; ++i) litter.push_back(&Litter(p, "Piece", {-4.0f + i, -2.5f, 0}));
        p.h.StepFrame();
        for (engine::GameObject* piece : litter) piece->transform().SetPosition({0, 0, 0});   // all at once
        p.h.AdvanceSeconds(0.8f);
        EXPECT_EQ(n.net->counter, c.pieces) << c.total << "/" << c.pieces;
        EXPECT_EQ(n.done, c.completions) << c.total << "/" << c.pieces;
        // The bar stays at full for 4 of 2 pieces, and also for a total of 0, where the share
        // would be a division by zero.
        EXPECT_FLOAT_EQ(Fill(bar), 1.0f) << c.total << "/" << c.pieces;
    }
}

// The payload is a std::any, so besides the other states the test sends an int and an empty value;
// the pool must ignore both without logging an error.
TEST(PoolScenery, OnlyTheEndOfStepThreeHidesTheDustyPool) {
    struct Case {
        std::any payload;
        bool hides;
    };
    const Case cases[] = {
        {StateName::state_1, false}, {StateName::state_2, false}, {StateName::state_3, true},
        {StateName::state_4, false}, {StateName::state_6, false}, {2, false}, {std::any{}, false},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("Pool");
        // The dispatcher is shared by all scenes, so listeners from earlier ones are dropped. This
        // has to come before the pool is created, or it would remove the pool's own.
        EventDispatcher::RemoveAllListeners();
        engine::GameObject& dusty = s.CreateObject("Dusty");
        engine::GameObject& dustyWater = s.CreateObject("DustyWater");
        auto& pool = s.CreateObject("Pool").AddComponent<L3_Pool>();
        pool.dusty = dusty;
        pool.dustywater = dustyWater;
        // The start of step three must change nothing. If the pool reacted to it, the cases that
        // expect the scenery to stay would fail.
        EventDispatcher::Dispatch(EventType::ChangeState, StateName::state_3);
        EventDispatcher::Dispatch(EventType::EndState, c.payload);
        EXPECT_EQ(dusty.activeSelf(), !c.hides);
        EXPECT_EQ(dustyWater.activeSelf(), !c.hides);
        EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
    }

    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Pool");
    EventDispatcher::RemoveAllListeners();
    engine::GameObject& dusty = s.CreateObject("Dusty");
    auto& pool = s.CreateObject("Pool").AddComponent<L3_Pool>();
    pool.dusty = dusty;
    // Hiding the pool has to remove its listener, which the count of zero confirms, so the
    // matching event that follows has no effect.
    pool.gameObject().SetActive(false);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventType::EndState), 0u);
    EventDispatcher::Dispatch(EventType::EndState, StateName::state_3);
    EXPECT_TRUE(dusty.activeSelf()) << "a hidden pool no longer listens";
}

// The pool level as scene data: drain (either pump), fish the litter out,
// fill; the net's step raises its list and the fill step its own.
std::string PoolLevel() {
    // The tools sit under inactive holders and come into view when picked. The water starts at
    // 0.9705, so one hand stroke dries it, and the net wants one piece although two are there. The
    // tool under "Hammer" has no pump, for the test of a step that cannot finish by itself.
    return R"({"format": 1, "objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5},
                      {"type": "Physics2DRaycaster"},
                      {"type": "FollowCamera2D", "initPos": {"ref": "camHome"}, "moveX": true, "moveY": true}]},
      {"id": "camHome", "name": "CamHome", "transform": {"position": [0, 0, -10]}},
      {"id": "events", "name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"id": "picks", "name": "Picks", "components": [{"type": "ToolSelectionManager"}]},
      {"id": "states", "name": "States", "components": [{"type": "StateController", "states": [
        {"ref": "drain", "component": "PumpPoolState"}, {"ref": "fish", "component": "TrashState"},
        {"ref": "fill", "component": "WaterState"}]}]},
      {"id": "drain", "name": "Drain", "components": [{"type": "PumpPoolState", "stateName": "state_1",
        "_followCamera": {"ref": "cam", "component": "FollowCamera2D"},
        "toolDiction": {"HandPump": {"ref": "handPump"}, "VaccumPump": {"ref": "vacuum"}, "Hammer": {"ref": "stick"}}}]},
      {"id": "fish", "name": "Fish", "components": [{"type": "TrashState", "stateName": "state_2",
        "backInitOnJoin": false, "toolDiction": {"Broom": {"ref": "net"}},
        "l3Pool_Net": {"ref": "net", "component": "L3Pool_NetUpdated"},
        "_followCamera2D": {"ref": "cam", "component": "FollowCamera2D"},
        "OnCompleteEvent": [{"target": {"ref": "confetti"}, "method": "SetActive", "arg": true}]}]},
      {"id": "fill", "name": "Fill", "components": [{"type": "WaterState", "stateName": "state_3",
        "backInitOnJoin": false, "toolDiction": {"WaterPipe": {"ref": "pipe"}},
        "processUI": {"ref": "pipeBar", "component": "ProcessStepUI"},
        "onCompleted": [{"target": {"ref": "sparkle"}, "method": "SetActive", "arg": true}]}]},
      {"id": "pool", "name": "Pool", "components": [{"type": "L3_Pool", "dusty": {"ref": "dusty"}, "dustywater": {"ref": "dustyWater"}}]},
      {"id": "dusty", "name": "Dusty"}, {"id": "dustyWater", "name": "DustyWater"},
      {"id": "confetti", "name": "Confetti", "active": false}, {"id": "sparkle", "name": "Sparkle", "active": false},
      {"id": "water", "name": "DirtyWater", "transform": {"scale": [1, 0.9705, 1]},
       "components": [{"type": "SpriteRenderer"}, {"type": "LiquidEffect2D", "alpha": 0.05}]},
      {"id": "handHolder", "name": "HandPumpHolder", "active": false, "children": [
        {"id": "handPump", "name": "HandPump", "transform": {"position": [0, 4, 0]}, "components": [{"type": "BoxCollider2D", "size": [2, 2]},
          {"type": "L3Pool_HandPump", "dirtyWaterPivot": {"ref": "water"},
           "liquidFX": {"ref": "water", "component": "LiquidEffect2D"}, "hintDelayAfterPump": 0.2}]}]},
      {"id": "vacuumHolder", "name": "VacuumHolder", "active": false, "children": [
        {"id": "vacuum", "name": "Vacuum", "components": [{"type": "L3Pool_VaccumPump", "dirtyWaterPivot": {"ref": "water"}}]}]},
      {"id": "stickHolder", "name": "StickHolder", "active": false, "children": [{"id": "stick", "name": "Stick"}]},
      {"id": "netHolder", "name": "NetHolder", "active": false, "children": [
        {"id": "net", "name": "Net", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
          {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
          {"type": "L3Pool_NetUpdated", "DragSpeed": 1000, "totalTrashes": 1, "padding": 0.2,
           "trashHolder": {"ref": "basket"}, "dragArea": {"ref": "area", "component": "BoxCollider2D"},
           "selfCollider": {"ref": "net", "component": "BoxCollider2D"}}],
         "children": [{"id": "basket", "name": "Basket"}]}]},
      {"id": "area", "name": "PoolArea", "components": [{"type": "BoxCollider2D", "size": [10, 6], "isTrigger": true}]},
      {"id": "bottle", "name": "Bottle", "tag": "Trash", "transform": {"position": [4, -2.5, 0]},
       "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "L3Pool_Trash"}]},
      {"id": "can", "name": "Can", "tag": "Trash", "transform": {"position": [-4, -2.5, 0]},
       "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "L3Pool_Trash"}]},
      {"id": "pipeBar", "name": "PipeBar", "active": false, "components": [{"type": "ProcessStepUI"}]},
      {"id": "mask", "name": "WaterMask", "transform": {"scale": [0.1, 0.1, 1]}},
      {"id": "pipeHolder", "name": "PipeHolder", "active": false, "children": [
        {"id": "pipe", "name": "Pipe", "components": [{"type": "L3Pool_WaterPipe", "fillDuration": 0.5,
          "targetScaleX": 1, "waterMask": {"ref": "mask"}, "processStepUI": {"ref": "pipeBar", "component": "ProcessStepUI"}}]}]}
    ]})";
}

// Loads the level anew for each test and records the state notices from the start, so that a test
// can compare their whole order.
struct PoolLevelTest : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.02f}};
    engine::Scene& s = h.NewScene("Pool");
    FeedbackServices fx;

    void SetUp() override {
        // The order matters: old listeners and notices go first, then the recorder is added, and
        // then the level is loaded. Clearing after the load would also remove the scenery's
        // listener.
        EventDispatcher::RemoveAllListeners();
        Notices::seen.clear();
        EventDispatcher::AddListener(EventType::ChangeState, &Notices::On);
        EventDispatcher::AddListener(EventType::EndState, &Notices::On);
        engine::data::LoadSceneJson(engine::Json::parse(PoolLevel()), s, "scenes/Pool.json");
        fx = BuildFeedbackServices(s);
        h.StepFrame();
    }
    // Walks the tree depth first and returns the first match. It goes through the children
    // directly, so objects under inactive holders are found too.
    static engine::GameObject* Search(engine::Transform& t, const char* name) {
        if (t.gameObject().name == name) return &t.gameObject();
        for (engine::Transform* child : t.children())
            if (engine::GameObject* g = Search(*child, name)) return g;
        return nullptr;
    }
    engine::GameObject& Find(const char* name) {
        for (engine::GameObject* root : s.GetRootGameObjects())
            if (engine::GameObject* g = Search(root->transform(), name)) return *g;
        // Throwing names the object that was not found, where a null reference would crash the
        // test without a hint.
        throw std::runtime_error(std::string("no ") + name);
    }
    // The object must carry a T, because the result is dereferenced without a check.
    template <class T>
    T& Get(const char* name) {
        return *Find(name).GetComponent<T>();
    }
    Vector2 px(Vector3 world) {
        // The camera is looked up and used anew for each point because it follows the tools in
        // this level; a stored screen position could be out of date.
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Picks a tool as the player would and runs one frame, so that the current step can take the
    // choice up before the test goes on.
    void Pick(ToolType kind) {
        ToolSelectionManager::Instance->SelectTool(kind);
        h.StepFrame();
    }
};

// Plays the whole level through its steps and checks after each that the dusty scenery is still
// there, until the last one ends.
TEST_F(PoolLevelTest, DrainFishAndFillRunInOrderAndTheDustyPoolGoesWithTheLastStep) {
    Pick(ToolType::HandPump);
    EXPECT_TRUE(h.log().Contains("[GameState] Enter: state_1"));
    // The pump is centred at y 4 and its collider reaches from 3 to 5, so 4.2 hits it. This one
    // stroke takes the water from 0.9705 to the dry line.
    h.touch(0).Tap(px({0, 4.2f, 0}));
    h.AdvanceSeconds(0.8f);
    EXPECT_FALSE(Find("DirtyWater").activeSelf());
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_1"));
    EXPECT_FALSE(Find("HandPumpHolder").activeSelf()) << "the base exit hides the pump";
    EXPECT_TRUE(Find("Dusty").activeSelf());

    // The fish step maps this tool to the net, and entering the step also sets the camera to
    // follow it.
    Pick(ToolType::Broom);
    auto& follow = Get<FollowCamera2D>("Main Camera");
    EXPECT_TRUE(follow.enabled());
    EXPECT_TRUE(follow.follow);
    EXPECT_EQ(follow.target().get(), &Find("Net"));
    auto& fish = Get<TrashState>("Fish");
    int raised = 0;
    // Counts beside the entry from the data, which merely switches the confetti on and so could
    // not show a second call.
    fish.OnCompleteEvent.AddListener([&] { ++raised; });
    // Both pieces reach a net that wants one: each completion raises the list.
    Find("Bottle").transform().SetPosition({0.3f, 0, 0});
    Find("Can").transform().SetPosition({-0.3f, 0, 0});
    h.AdvanceSeconds(0.7f);
    // The net wants one piece, so the first and the second arrival each complete it and the step
    // passes both on to its list.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(Find("Confetti").activeSelf());
    EXPECT_TRUE(fish.IsCompleted());
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_2"));
    EXPECT_TRUE(Find("Dusty").activeSelf());

    h.AdvanceSeconds(0.3f);   // the second pulses of the catches and of the exit
    const int pulses = h.vibration().Count();
    Pick(ToolType::WaterPipe);
    EXPECT_TRUE(Find("PipeBar").activeSelf());
    // The fill takes 0.5 s, so the mask has reached its target and the step has ended.
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(Find("WaterMask").transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(Find("Sparkle").activeSelf());
    EXPECT_EQ(h.log().Count("[GameState] Exit: state_3"), 1);
    EXPECT_FALSE(Find("Dusty").activeSelf());
    EXPECT_FALSE(Find("DustyWater").activeSelf());
    EXPECT_TRUE(Find("PipeHolder").activeSelf()) << "the fill step leaves its pipe shown";
    EXPECT_EQ(h.vibration().Count(), pulses) << "and gives no success pulse";
    // Neither the pump nor the net has a bar in this data, so over the whole run the single entry
    // comes from the fill step.
    EXPECT_EQ(h.log().Count("Completed"), 1) << "the state's bar only: the pipe leaves its own";
    EXPECT_TRUE(h.log().Contains("[StateController] All states completed!"));

    // Each step has to end before the next one starts, and no notice may appear twice, even though
    // the net completed two times.
    const std::vector<std::pair<EventType, StateName>> expected = {
        {EventType::ChangeState, StateName::state_1}, {EventType::EndState, StateName::state_1},
        {EventType::ChangeState, StateName::state_2}, {EventType::EndState, StateName::state_2},
        {EventType::ChangeState, StateName::state_3}, {EventType::EndState, StateName::state_3}};
    EXPECT_EQ(Notices::seen, expected);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

// The same step can be finished by either pump. Here the vacuum pump drains by itself, without a
// tap.
TEST_F(PoolLevelTest, TheDrainStepWaitsForWhicheverPumpWasPicked) {
    Pick(ToolType::VaccumPump);
    // Still too early, as the pump's wait comes before its ten-second drain. The extra half second
    // covers the wait and the fade.
    h.AdvanceSeconds(10.0f);
    EXPECT_FALSE(h.log().Contains("[GameState] Exit: state_1"));
    h.AdvanceSeconds(0.5f);
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_1"));
    EXPECT_FALSE(Find("DirtyWater").activeSelf());
}

// The picked object has no pump to listen to. The step must stay open without an error until
// Complete is called from elsewhere.
TEST_F(PoolLevelTest, ADrainToolWithoutAPumpLeavesTheStepToBeCompletedOtherwise) {
    Pick(ToolType::Hammer);
    // Longer than a whole vacuum drain, so a pump started by mistake would have ended the step by
    // now.
    h.AdvanceSeconds(12.0f);
    EXPECT_FALSE(h.log().Contains("[GameState] Exit: state_1"));
    Get<PumpPoolState>("Drain").Complete();
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("[GameState] Exit: state_1"));
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
