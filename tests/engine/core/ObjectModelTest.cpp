/*
 * Builds small scenes in a test harness, steps them by whole frames and compares hook order,
 * references, game time, lookups and transforms with fixed expectations. Recorder components
 * append "label.hook" strings to the vector g_calls points at, and the ObjectModel fixture points
 * it at its own vector for the length of one test. Several tests clear that vector after their
 * setup, so the later comparison covers just the step in question. The last two tests do without
 * the fixture and make their own harness, one of them with its own frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// TearDown sets this back to null before the fixture's harness member is destroyed, so hooks that
// run while the world is torn down record nothing.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string label;
    void Note(const char* hook) {
        if (g_calls) g_calls->push_back(label + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// The label is set after AddComponent returns, so a hook that ran inside AddComponent would be
// noted with an empty label, as ".Awake". Tests that compare the first calls therefore add it in a
// scene builder or to an inactive object.
Recorder& AddRecorder(GameObject& g, std::string label) {
    auto& r = g.AddComponent<Recorder>();
    r.label = std::move(label);
    return r;
}

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    engine::testing::Harness h;
};

}  // namespace

TEST_F(ObjectModel, LoadedSceneRunsAwakeAndEnableForAllBeforeAnyStart) {
    // A gets both Awake and OnEnable before its child C gets either, and Start waits for the next
    // frame. B is switched off while the scene is built, so it adds nothing to the first two
    // lists.
    h.RegisterScene("Room", [](Scene& s) {
        auto& a = s.CreateObject("A");
        AddRecorder(a, "A");
        auto& b = s.CreateObject("B");
        AddRecorder(b, "B");
        b.SetActive(false);
        auto& c = s.CreateObject("C", &a.transform());
        AddRecorder(c, "C");
    });
    SceneManager::LoadScene("Room");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable"}));
    calls.clear();
    h.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "C.Start", "A.Update", "C.Update"}));
    calls.clear();

    // An object loaded inactive wakes inside its first SetActive(true), once.
    GameObject* b = GameObject::Find("A") ? nullptr : nullptr;
    for (auto& o : SceneManager::GetActiveScene().objects())
        if (o->name == "B") b = o.get();
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Awake", "B.OnEnable"}));
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.OnDisable", "B.OnEnable"}));
}

TEST_F(ObjectModel, DisabledComponentWakesButNeitherEnablesNorStartsUntilEnabled) {
    auto& s = h.NewScene("S");
    auto& g = s.CreateObject("G");
    g.SetActive(false);
    auto& r = AddRecorder(g, "R");
    // OnEnable needs both switches: the object goes active here while the component is off, so two
    // frames bring Awake alone.
    r.SetEnabled(false);
    g.SetActive(true);
    h.StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Awake"}));
    r.SetEnabled(true);
    h.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
    auto& s = h.NewScene("S");
    auto& parent = s.CreateObject("Parent");
    auto& child = s.CreateObject("Child", &parent.transform());
    auto& r = AddRecorder(child, "C");
    Ref<Recorder> ref = r;
    Ref<GameObject> childRef = child;
    h.StepFrames(1);
    calls.clear();

    struct Killer : Component {
        Ref<GameObject> victim;
        int seenChildren = -1;
        void Update() override {
            if (!victim) return;
            Transform* p = victim->transform().parent();
            Destroy(*victim);
            seenChildren = p->childCount();   // still counted until the frame ends
        }
    };
    auto& k = s.CreateObject("K").AddComponent<Killer>();
    k.victim = childRef;
    h.StepFrames(1);   // Killer starts and destroys in this frame's Update
    // A value of -1 would mean that Killer never got past its check for an empty victim; 1 shows
    // the child still attached right after Destroy.
    EXPECT_EQ(k.seenChildren, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->label, MissingReference);
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.Update", "C.OnDisable", "C.OnDestroy"}));
}

TEST_F(ObjectModel, DestroyAfterDelayWaitsInGameTime) {
    auto& s = h.NewScene("S");
    Ref<GameObject> g = s.CreateObject("G");
    Destroy(*g, 0.5f);
    // 0.45 s falls short of the 0.5 s delay, the second at scale 0 adds nothing, and the last 0.1
    // s brings game time to 0.55 s, past the delay.
    h.AdvanceSeconds(0.45f);
    EXPECT_TRUE(g);
    Time::SetTimeScale(0);
    h.AdvanceSeconds(1.0f);
    EXPECT_TRUE(g);   // game time stands still
    Time::SetTimeScale(1);
    h.AdvanceSeconds(0.1f);
    EXPECT_FALSE(g);
}

TEST_F(ObjectModel, FaultInAHookIsLoggedWithTheObjectAndEndsOnlyThatCall) {
    struct Faulty : Component {
        int runs = 0;
        void Update() override {
            // Counted before the throw, so runs tells how often the hook was called. Two frames
            // give 2 here and in Counter: a throw neither switches the component off nor costs the
            // other object its turn.
            ++runs;
            throw std::runtime_error("boom");
        }
    };
    struct Counter : Component {
        int runs = 0;
        void Update() override { ++runs; }
    };
    auto& s = h.NewScene("S");
    auto& f = s.CreateObject("Sponge").AddComponent<Faulty>();
    auto& c = s.CreateObject("Other").AddComponent<Counter>();
    h.StepFrames(2);
    EXPECT_EQ(f.runs, 2);
    EXPECT_EQ(c.runs, 2);
    EXPECT_EQ(h.log().Count("boom"), 2);
    EXPECT_TRUE(h.log().Contains("'Sponge'"));

    // An empty reference is a fault too, never a crash.
    struct Dangling : Component {
        Ref<Transform> target;
        void Update() override { target->SetPosition({1, 2, 3}); }
    };
    s.CreateObject("D").AddComponent<Dangling>();
    // Faulty is still in the scene and throws in this frame too, which is why the "boom" lines are
    // counted before this step.
    h.StepFrames(1);
    EXPECT_TRUE(h.log().Contains("MissingReferenceException"));
}

TEST_F(ObjectModel, DontDestroyOnLoadKeepsAnObjectAcrossSingleLoads) {
    h.RegisterScene("A", [](Scene& s) { AddRecorder(s.CreateObject("InA"), "InA"); });
    h.RegisterScene("B", [](Scene&) {});
    SceneManager::LoadScene("A");
    auto& keep = CreateObject("Keeper");
    AddRecorder(keep, "Keep");
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef = keep;
    // The hooks of the setup are dropped here, so the list after the next load shows the end of
    // InA and would show any disable or destroy of Keep.
    calls.clear();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(calls, (std::vector<std::string>{"InA.OnDisable", "InA.OnDestroy"}));
    EXPECT_EQ(FindObjectOfType<Recorder>(), keepRef->GetComponent<Recorder>());
}

TEST_F(ObjectModel, LookupsHonourInactiveObjects) {
    auto& s = h.NewScene("S");
    auto& root = s.CreateObject("Root");
    auto& mid = s.CreateObject("Mid", &root.transform());
    auto& leaf = s.CreateObject("Leaf", &mid.transform());
    leaf.tag = "Stain";
    auto& r = AddRecorder(leaf, "L");
    // Leaf's own switch stays on; it counts as inactive because its parent is off. The component
    // lookups pass it over unless called with true, and switching Mid back on is enough to make
    // the tag lookup find it.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    EXPECT_EQ(leaf.GetComponentInParent<Transform>(true), &leaf.transform());
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), &r);
    EXPECT_EQ(GameObject::FindWithTag("Stain"), nullptr);
    mid.SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Stain"), &leaf);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Stain").size(), 1u);
    EXPECT_EQ(root.transform().Find("Mid/Leaf"), &leaf.transform());
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    auto& p = s.CreateObject("P");
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    p.transform().SetLocalScale({2, 2, 1});
    auto& c = s.CreateObject("C");
    c.transform().SetPosition({10, 4, 0});
    // True keeps the world pose, so the local values are worked out anew: the offset (0, 4, 0)
    // turned back by 90° is (4, 0, 0), divided by the scale of 2 it is (2, 0, 0), and the local
    // scale becomes 1 / 2 = 0.5.
    c.transform().SetParent(&p.transform(), true);
    Vector3 w = c.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    Vector3 l = c.transform().localPosition();   // 4 up, seen from a parent turned 90° and scaled 2
    EXPECT_NEAR(l.x, 2, 1e-4);
    EXPECT_NEAR(l.y, 0, 1e-4);
    EXPECT_NEAR(c.transform().lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(c.transform().localScale().x, 0.5f, 1e-5);
    EXPECT_NEAR(c.transform().eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(p.transform().childCount(), 1);
    EXPECT_EQ(p.transform().GetChild(0), &c.transform());

    c.transform().SetParent(nullptr, false);   // keeps local values instead
    // With no parent left to shift it by 10, the local x of 2 is now the world x.
    EXPECT_NEAR(c.transform().position().x, 2, 1e-4);
}

TEST(Time, FixedStepsFollowGameTimeWithACapPerFrame) {
    engine::testing::Harness h({.frameStep = 0.01f});
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& s = h.NewScene("S");
    auto& f = s.CreateObject("F").AddComponent<Fixed>();
    h.StepFrames(1);   // starts
    // Counting from here leaves out any fixed step that the starting frame has already run.
    int before = f.steps;
    h.StepFrames(10);  // 0.1 s of game time: five steps of 0.02
    EXPECT_EQ(f.steps - before, 5);
    Time::SetMaxFixedStepsPerFrame(3);
    before = f.steps;
    h.StepFrame(0.2f);  // ten steps due, three allowed
    EXPECT_EQ(f.steps - before, 3);
    Time::SetTimeScale(0);
    before = f.steps;
    h.StepFrames(10);
    // Ten frames at scale 0 run no step at all, not even one of the seven that the cap held back.
    EXPECT_EQ(f.steps, before);
}
