/*
 * Steps an Animator and a legacy Animation frame by frame and checks the state, the normalized
 * time, the events and the log after each move. Most tests share the fixture's cat controller,
 * parsed from JSON; others build small controllers in code with MakeState and Event. With a frame
 * step of 0.125 s, eight frames make a second, and the expected numbers follow from that.
 * Parameters are set between steps and take effect in the next animator update, so a test has to
 * step before it reads the new state.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using engine::Animator;
using engine::AnimatorController;

namespace {

// Receives the cat's animation events; its methods are bound through the registry.
struct CatSounds : engine::Component {
    // The frame is recorded so that tests can check when an event fired, not just that it did.
    std::vector<std::pair<std::string, int>> heard;   // (event, frame)
    int lastWag = 0;
    void Purr() { heard.emplace_back("Purr", engine::Time::frameCount()); }
    void Wag(int times) {
        lastWag = times;
        heard.emplace_back("Wag", engine::Time::frameCount());
    }
    // Throws on purpose, to show that a faulty receiver is logged and does not stop the animation.
    void Hiss() { throw std::runtime_error("hiss"); }
    // Events name their method as text, so a method missing here cannot be found by name. Wag's
    // argument comes from the event's `intParameter`.
    static void Reflect(engine::TypeInfo<CatSounds>& t) {
        t.Base<engine::Component>();
        t.Method("Purr", &CatSounds::Purr);
        t.Method("Wag", &CatSounds::Wag);
        t.Method("Hiss", &CatSounds::Hiss);
    }
};
ENGINE_REGISTER_TYPE(CatSounds, "AnimatorTest.CatSounds")

const char* kCat = R"({
  "name": "Cat",
  "defaultState": "Idle",
  "parameters": [
    {"name": "Working", "type": "Bool"},
    {"name": "Happy", "type": "Trigger"},
    {"name": "Mood", "type": "Int"},
    {"name": "Energy", "type": "Float", "defaultFloat": 1}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Working", "length": 0.5, "loop": true},
    {"name": "Happy", "clip": "cat_happy", "length": 0.5,
     "events": [{"time": 0.25, "functionName": "Purr"},
                {"time": 0.375, "functionName": "Wag", "intParameter": 7}]},
    {"name": "Sitting", "length": 2}
  ],
  "transitions": [
    {"from": "Idle", "to": "Working", "conditions": [{"mode": "If", "parameter": "Working"}]},
    {"from": "Working", "to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "Working"}]},
    {"from": "Idle", "to": "Happy", "conditions": [{"mode": "If", "parameter": "Happy"}]},
    {"from": "Happy", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"anyState": true, "to": "Sitting", "canTransitionToSelf": false,
     "conditions": [{"mode": "Equals", "parameter": "Mood", "threshold": 3}]},
    {"from": "Sitting", "to": "Idle", "conditions": [{"mode": "Greater", "parameter": "Energy", "threshold": 2}]}
  ]
})";

// The defaults give a one-second state that does not loop and has no events.
engine::AnimatorState MakeState(std::string name, float length = 1.0f, bool loop = false,
                                std::vector<engine::AnimationEvent> events = {}) {
    engine::AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

engine::AnimationEvent Event(float time, std::string functionName) {
    engine::AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    return e;
}

// 0.125 is exact in binary, so times add up without rounding error. The harness is declared first
// because the scene, the object and the animator are made from it in turn, and members are
// initialized in declaration order.
struct AnimatorFixture : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Room");
    engine::GameObject& cat = scene.CreateObject("Cat");
    Animator& anim = cat.AddComponent<Animator>();
    std::shared_ptr<AnimatorController> controller = AnimatorController::FromJson(engine::Json::parse(kCat), "cat");

    // Each test gets its own controller and starts in the default state, Idle.
    void SetUp() override { anim.runtimeAnimatorController = controller; }
    std::string State() { return anim.currentStateName(); }
};

TEST_F(AnimatorFixture, BoolDrivesTransitionsBothWays) {
    EXPECT_EQ(State(), "Idle");
    h.StepFrames(3);
    EXPECT_EQ(State(), "Idle");
    anim.SetBool("Working", true);
    EXPECT_EQ(State(), "Idle");   // taken in the animator's update
    h.StepFrame();
    EXPECT_EQ(State(), "Working");
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Working"));
    // A state answers to its short name and to the name prefixed with its layer.
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Working"));
    // Ten frames are 1.25 s, two and a half laps of the 0.5 s loop: ending a lap does not leave
    // the state.
    h.StepFrames(10);
    EXPECT_EQ(State(), "Working");
    anim.SetBool("Working", false);
    h.StepFrame();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, TriggerIsUsedUpByTheTransitionThatTakesIt) {
    anim.SetTrigger("Happy");
    h.StepFrame();
    EXPECT_EQ(State(), "Happy");
    // 0.5 s at exit time 1, then back to Idle; the trigger does not fire again.
    h.StepFrames(3);
    // Three frames give 0.375 s of 0.5 s, a normalized time of 0.75; the fourth reaches the exit
    // time of 1.
    EXPECT_EQ(State(), "Happy");
    h.StepFrame();
    EXPECT_EQ(State(), "Idle");
    // Long enough for a trigger that was still set to start Happy again.
    h.StepFrames(8);
    EXPECT_EQ(State(), "Idle");

    // A trigger no transition of the current state tests waits until one does.
    anim.SetBool("Working", true);
    h.StepFrame();
    anim.SetTrigger("Happy");
    // Working's one outgoing transition tests the bool, so the trigger stays set without effect.
    h.StepFrames(5);
    EXPECT_EQ(State(), "Working");
    anim.SetBool("Working", false);
    // One transition is taken per frame: first back to Idle, then on to Happy with the waiting
    // trigger.
    h.StepFrame();
    EXPECT_EQ(State(), "Idle");
    h.StepFrame();
    EXPECT_EQ(State(), "Happy");

    // ResetTrigger withdraws it.
    h.StepFrames(6);
    // Happy ends after four of the six frames, which leaves the animator in Idle with the trigger
    // used up.
    ASSERT_EQ(State(), "Idle");
    anim.SetTrigger("Happy");
    anim.ResetTrigger("Happy");
    h.StepFrames(3);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryStateButNotItself) {
    anim.SetBool("Working", true);
    h.StepFrame();
    ASSERT_EQ(State(), "Working");
    // No transition leads from Working to Sitting; the any-state one takes it.
    anim.SetInteger("Mood", 3);
    h.StepFrame();
    EXPECT_EQ(State(), "Sitting");
    h.StepFrames(8);   // one second in: not re-entered each frame
    EXPECT_EQ(State(), "Sitting");
    // Eight frames are 1 s of the 2 s state. Re-entering it each frame would keep this near 0.
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Mood has to change first: at 3, the any-state transition would pull the animator from Idle
    // back to Sitting. Energy at 2.5 passes the threshold of 2, which its default of 1 does not.
    anim.SetInteger("Mood", 0);
    anim.SetFloat("Energy", 2.5f);
    h.StepFrame();
    EXPECT_EQ(State(), "Idle");
}

// One comparison: `value` is set on the parameter and tested by `mode` against a threshold of 2;
// `taken` says whether the transition from A to B should follow.
struct CompareCase {
    engine::AnimatorConditionMode mode;
    engine::AnimatorControllerParameterType type;
    float value;
    bool taken;
};

TEST(AnimatorConditions, CompareIntsAndFloatsWithTheThreshold) {
    using M = engine::AnimatorConditionMode;
    using T = engine::AnimatorControllerParameterType;
    // Values equal to the threshold show that Greater and Less are strict: 2 is neither greater
    // nor less than 2. The floats 2.01 and 1.99 would give a different result if they were cut to
    // whole numbers.
    const CompareCase cases[] = {
        {M::Greater, T::Int, 3, true},   {M::Greater, T::Int, 2, false},  {M::Less, T::Int, 1, true},
        {M::Less, T::Int, 2, false},     {M::Equals, T::Int, 2, true},    {M::Equals, T::Int, 3, false},
        {M::NotEqual, T::Int, 3, true},  {M::NotEqual, T::Int, 2, false}, {M::Greater, T::Float, 2.01f, true},
        {M::Greater, T::Float, 2, false}, {M::Less, T::Float, 1.99f, true}, {M::Equals, T::Float, 2, true},
    };
    for (const auto& c : cases) {
        // A new harness for each case, so neither the animator's state nor the log carries over.
        engine::testing::Harness h{{.frameStep = 0.125f}};
        h.NewScene("S");
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->states = {MakeState("A"), MakeState("B")};
        ctrl->parameters.resize(1);
        ctrl->parameters[0].name = "p";
        ctrl->parameters[0].type = c.type;
        ctrl->transitions.resize(1);
        ctrl->transitions[0].from = "A";
        ctrl->transitions[0].to = "B";
        ctrl->transitions[0].conditions = {{c.mode, "p", 2.0f}};
        auto& a = engine::CreateObject("X").AddComponent<Animator>();
        a.runtimeAnimatorController = ctrl;
        // The setter has to match the declared type of the parameter.
        if (c.type == T::Int) a.SetInteger("p", static_cast<int>(c.value));
        else a.SetFloat("p", c.value);
        h.StepFrame();
        EXPECT_EQ(a.currentStateName() == "B", c.taken)
            << "mode " << static_cast<int>(c.mode) << " value " << c.value;
        // Shows that a transition not taken was refused by the comparison and not by a problem
        // that was logged as a warning.
        EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(AnimatorFixture, EventsCallRegisteredMethodsAtTheirTime) {
    auto& sounds = cat.AddComponent<CatSounds>();
    std::vector<int> handled;
    // A handler is registered under the function name and runs in addition to the component's
    // method, as the checks on `handled` and `sounds.heard` show.
    anim.AddEventHandler("Purr", [&](const engine::AnimationEvent& e) {
        EXPECT_FLOAT_EQ(e.time, 0.25f);
        handled.push_back(engine::Time::frameCount());
    });
    h.StepFrames(2);
    anim.SetTrigger("Happy");
    h.StepFrame();   // frame 3: enters Happy; its time runs from frame 4
    ASSERT_EQ(State(), "Happy");
    // Frame 4 brings the state to 0.125 s, before the first event.
    h.StepFrames(1);
    EXPECT_TRUE(sounds.heard.empty());
    h.StepFrames(3);   // 0.25 s at frame 5, 0.375 s at frame 6
    ASSERT_EQ(sounds.heard.size(), 2u);
    EXPECT_EQ(sounds.heard[0], (std::pair<std::string, int>{"Purr", 5}));
    EXPECT_EQ(sounds.heard[1], (std::pair<std::string, int>{"Wag", 6}));
    // The 7 is the `intParameter` of the Wag event in the JSON.
    EXPECT_EQ(sounds.lastWag, 7);
    EXPECT_EQ(handled, std::vector<int>{5});
    // Happy reaches its end in frame 7, so these frames pass in Idle and add no events.
    h.StepFrames(20);
    EXPECT_EQ(sounds.heard.size(), 2u);   // once per entry
}

TEST_F(AnimatorFixture, EventFaultsAndMissingReceiversAreLogged) {
    auto ctrl = std::make_shared<AnimatorController>();
    // Both events share one time, so Meow's log entry also shows that the exception from Hiss does
    // not stop the events after it.
    ctrl->states = {MakeState("Loop", 0.25f, true, {Event(0.125f, "Hiss"), Event(0.125f, "Meow")})};
    cat.AddComponent<CatSounds>();
    anim.runtimeAnimatorController = ctrl;
    // Four frames are 0.5 s, twice the 0.25 s length.
    h.StepFrames(4);   // two laps: each event twice
    EXPECT_EQ(h.log().Count("hiss"), 2);
    // CatSounds registers no Meow, and the message names the event, the state and the object.
    EXPECT_EQ(h.log().Count("Animation event \"Meow\" of \"Loop\" on \"Cat\" has no receiver"), 2);
}

TEST_F(AnimatorFixture, PlayRestartsOnlyWhenToldTheTime) {
    auto norm = [&] { return anim.GetCurrentAnimatorStateInfo(0).normalizedTime; };
    anim.Play("Sitting");
    h.StepFrames(2);
    // Two frames are 0.25 s of a 2 s state, hence 0.125.
    EXPECT_FLOAT_EQ(norm(), 0.125f);
    anim.Play("Sitting");   // already playing: goes on
    EXPECT_FLOAT_EQ(norm(), 0.125f);
    // Giving a time restarts the state even though it is already playing.
    anim.Play("Sitting", 0, 0.0f);
    EXPECT_FLOAT_EQ(norm(), 0.0f);
    h.StepFrame();
    EXPECT_FLOAT_EQ(norm(), 0.0625f);
    // The last argument is a normalized time, so Idle starts halfway through. The layer -1 is
    // accepted like 0.
    anim.Play("Idle", -1, 0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(norm(), 0.5f);
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // An unknown name is logged and leaves the current state playing.
    anim.Play("Nowhere");
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(h.log().Contains("no state \"Nowhere\""));
}

// Played inside a frame, a state's time runs from the next frame, whatever
// order the components update in.
struct PlaysInUpdate : engine::Component {
    Animator* target = nullptr;
    void Update() override {
        // Acts in frame 2, the last of the first two steps, so the test reads the time at the end
        // of the very frame in which Play ran.
        if (engine::Time::frameCount() == 2) target->Play("Sitting", 0, 0.0f);
    }
};

TEST_F(AnimatorFixture, AStateEnteredDuringAFrameStartsOnTheNext) {
    // One player updates before the animator, one after.
    auto& before = scene.CreateObject("Before").AddComponent<PlaysInUpdate>();
    // A second animator is needed because the scene order decides who updates first: "Other"
    // updates after its player, while the cat updates before its own.
    auto& other = scene.CreateObject("Other").AddComponent<Animator>();
    other.runtimeAnimatorController = controller;
    auto& after = scene.CreateObject("After").AddComponent<PlaysInUpdate>();
    before.target = &other;   // "Before" comes before "Other" in the scene
    after.target = &anim;     // "After" comes after "Cat"
    h.StepFrames(2);
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // This is the case at risk: Play ran before this animator's update in the same frame, which
    // could have added a step of 0.0625.
    EXPECT_FLOAT_EQ(other.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    h.StepFrame();
    // One frame is 0.125 s of 2 s, hence 0.0625 for both.
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0625f);
    EXPECT_FLOAT_EQ(other.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0625f);
}

TEST_F(AnimatorFixture, SpeedScalesTimeAndDisablingPauses) {
    anim.Play("Sitting");
    anim.speed = 2.0f;
    h.StepFrames(2);
    // Two frames at double speed are 0.5 s of 2 s, hence 0.25.
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // Disabling keeps the state and its time, unlike deactivating the object, which resets them.
    anim.SetEnabled(false);
    h.StepFrames(4);
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    anim.SetEnabled(true);
    // The animator is enabled again, so it is the speed of 0 that holds the time still here.
    anim.speed = 0.0f;
    h.StepFrames(4);
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorFixture, DeactivatingTheObjectResetsStateAndParameters) {
    anim.SetBool("Working", true);
    h.StepFrame();
    ASSERT_EQ(State(), "Working");
    cat.SetActive(false);
    // The reset is visible at once, with no frame stepped in between.
    cat.SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(anim.GetBool("Working"));
    // Energy comes back as its `defaultFloat` of 1, not as 0.
    EXPECT_FLOAT_EQ(anim.GetFloat("Energy"), 1.0f);
}

TEST_F(AnimatorFixture, SwappingTheControllerStartsTheNewOneAfresh) {
    auto seam = std::make_shared<AnimatorController>();
    seam->states = {MakeState("Sofa_Cut_Complete", 2.0f)};
    anim.SetBool("Working", true);
    h.StepFrame();
    ASSERT_EQ(State(), "Working");
    // One clip for each of the four states, in their order. Happy is third and its clip goes by
    // the name given in "clip".
    ASSERT_EQ(anim.animationClips().size(), 4u);
    EXPECT_EQ(anim.animationClips()[2].name, "cat_happy");

    anim.runtimeAnimatorController = seam;
    EXPECT_EQ(State(), "Sofa_Cut_Complete");
    ASSERT_EQ(anim.animationClips().size(), 1u);
    // A state without a clip name lends its own name to the clip, so the clip's name can be passed
    // to Play.
    anim.Play(anim.animationClips()[0].name, 0, 0.0f);
    h.StepFrames(8);
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FALSE(anim.HasParameter("Working"));

    // The same controller object is used again, yet Working is false: parameter values belong to
    // the animator and not to the shared controller.
    anim.runtimeAnimatorController = controller;
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(anim.GetBool("Working"));

    // Without a controller the state name is empty, stepping still works, and setting a parameter
    // is logged.
    anim.runtimeAnimatorController = nullptr;
    EXPECT_EQ(State(), "");
    h.StepFrame();
    anim.SetBool("Working", true);
    EXPECT_TRUE(h.log().Contains("Animator.SetBool on \"Cat\": no controller"));
}

TEST(AnimatorControllerData, BadDataIsNamedAndBadTransitionsAreDropped) {
    engine::testing::Harness h;
    try {
        // "lenght" is misspelt on purpose. The error has to give the source name, the path to the
        // field and the type, so that a typo in the data can be found.
        AnimatorController::FromJson(engine::Json::parse(R"({"states": [{"name": "A", "lenght": 1}]})"), "cat.json");
        // Reached if no exception was thrown; without it the test would pass silently.
        ADD_FAILURE() << "read a misspelt field";
    } catch (const engine::LoadError& e) {
        EXPECT_STREQ(e.what(), "cat.json: states[0].lenght: unknown field \"lenght\" of AnimatorState");
    }
    EXPECT_THROW(AnimatorController::FromJson(engine::Json::parse(R"({"parameters": [{"name": "p", "type": "Colour"}]})")),
                 engine::LoadError);

    // Of the three transitions, the first leads to a state that does not exist, the second tests a
    // parameter that does not exist, and the third is valid.
    auto c = AnimatorController::FromJson(engine::Json::parse(R"({
        "defaultState": "B",
        "parameters": [{"name": "go", "type": "Trigger"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "Z"}, {"from": "B", "to": "A", "conditions": [{"parameter": "went"}]},
                        {"from": "B", "to": "A", "conditions": [{"parameter": "go"}]}]})"));
    h.NewScene("S");
    auto& a = engine::CreateObject("X").AddComponent<Animator>();
    a.runtimeAnimatorController = c;
    // `defaultState` decides the start, not the order of the states.
    EXPECT_EQ(a.currentStateName(), "B");
    EXPECT_TRUE(h.log().Contains("transition A -> Z leads to an unknown state"));
    EXPECT_TRUE(h.log().Contains("transition B -> A tests unknown parameter \"went\""));
    // The transition with the unknown parameter is dropped as a whole. Dropping just its condition
    // would leave an unconditional B -> A.
    h.StepFrames(2);
    EXPECT_EQ(a.currentStateName(), "B");
    a.SetTrigger("go");
    h.StepFrame();
    EXPECT_EQ(a.currentStateName(), "A");

    // The scene-data loader finds the asset type and its nested records.
    const engine::TypeDesc* d = engine::TypeRegistry::Find("AnimatorController");
    // Stops the test here if the type is not registered, since the next checks read through the
    // pointer.
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isAsset);
    EXPECT_TRUE(d->createShared);
}

TEST(LegacyAnimation, PlaysNamedClipsForTheirLength) {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    h.NewScene("S");
    auto& go = engine::CreateObject("Door");
    // The legacy component finds its event receivers by registered method name too, so the same
    // class serves here.
    auto& sounds = go.AddComponent<CatSounds>();
    auto& a = go.AddComponent<engine::Animation>();
    a.AddClip({"open", 0.5f, false, {Event(0.25f, "Purr")}});
    a.AddClip({"spin", 0.25f, true, {}});
    EXPECT_FALSE(a.isPlaying());
    // Without a name, Play starts "open", the first clip added.
    EXPECT_TRUE(a.Play());
    EXPECT_TRUE(a.IsPlaying("open"));
    // Three frames are 0.375 s: past the Purr event at 0.25 s but short of the clip's 0.5 s. The
    // fourth frame reaches the end, and a clip that does not loop stops there.
    h.StepFrames(3);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(sounds.heard.size(), 1u);
    h.StepFrame();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.Play("spin"));
    // Nine frames are 1.125 s, four and a half laps of the looping clip.
    h.StepFrames(9);
    EXPECT_TRUE(a.IsPlaying("spin"));
    // An unknown clip returns false and does not interrupt the one that is playing.
    EXPECT_FALSE(a.Play("fly"));
    EXPECT_TRUE(a.IsPlaying("spin"));
}

}  // namespace
