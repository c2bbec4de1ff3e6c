// Prefab instances and clones: references inside the copy point to the copy,
// references outside it are kept, hooks run as for objects made at run time.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

using namespace datatest;
using engine::GameObject;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// A root with a child; the root's fields point at the child, at its own
// target and (through a call with an object argument) at the root itself.
const char* kBubble = R"({"format": 1, "objects": [
  {"id": "bubble", "name": "Bubble", "transform": {"position": [1, 0, 0], "scale": [2, 2, 2]},
   "components": [
     {"type": "TestRecorder", "label": "bubble", "peer": {"ref": "shine"}},
     {"type": "TestTarget"},
     {"type": "TestKinds", "other": {"ref": "shine"}, "target": {"ref": "bubble"},
      "onDone": [{"target": {"ref": "shine"}, "component": "TestTarget", "method": "Pick", "arg": {"ref": "bubble"}}]}
   ],
   "children": [
     {"id": "shine", "name": "Shine", "transform": {"position": [0, 1, 0]},
      "components": [{"type": "TestRecorder", "label": "shine"}, {"type": "TestTarget"}]}
   ]}
]})";

// A component type that the type registry does not know, so a copy made through the registry
// cannot carry it.
struct Unregistered : engine::Component {};

// Each test starts in an empty scene with the prefab already written to disk. The harness is
// declared before the content folder, so it is built first and destroyed last.
class Prefabs : public ::testing::Test {
protected:
    Prefabs() {
        // The event list is shared by the tests of the program, so entries from an earlier test
        // have to go first.
        Events().clear();
        content.Write("prefabs/Bubble.json", kBubble);
        h.NewScene("Room");
    }
    // Moves the recorded events out and leaves an empty list behind, so each check sees just what
    // happened since the previous Take.
    Strings Take() { return std::exchange(Events(), {}); }
    engine::testing::Harness h;
    ContentFolder content;
};

// The copy's fields point into the copy rooted at `root`.
void ExpectWiredWithin(GameObject& root) {
    // A failed ASSERT returns from this helper alone; the test that called it carries on.
    ASSERT_EQ(root.transform().childCount(), 1);
    GameObject& shine = root.transform().GetChild(0)->gameObject();
    auto* k = root.GetComponent<Kinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->other.get(), &shine);
    // The JSON names an object here, but the field holds a component, so the reference must
    // resolve to the Target on that object.
    EXPECT_EQ(k->target.get(), root.GetComponent<Target>());
    EXPECT_EQ(root.GetComponent<Recorder>()->peer.get(), shine.GetComponent<Recorder>());
    // Invoking the event is how its stored target and argument are checked. In kBubble it calls
    // Pick on shine with bubble as argument, so the copy's shine must end up holding the copy's
    // root, not that of another instance.
    k->onDone.Invoke();
    EXPECT_EQ(shine.GetComponent<Target>()->picked.get(), &root);
}

}  // namespace

TEST_F(Prefabs, EachInstanceIsWiredWithinItselfAndWakesLikeARunTimeObject) {
    auto prefab = engine::Assets::Load<engine::Prefab>("prefabs/Bubble.json");
    // Loading the same path twice must give the same pointer, not a second parse of the file.
    EXPECT_EQ(prefab, engine::Assets::Load<engine::Prefab>("prefabs/Bubble.json"));

    GameObject& parent = engine::CreateObject("Holder");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& a = engine::Instantiate(prefab);
    // The peer's name in the Awake entry shows that references were resolved before the first hook
    // ran. The root's Awake and OnEnable come before the child's, and Start is absent because it
    // waits for the next frame.
    EXPECT_EQ(Take(), (Strings{"bubble.Awake(peer shine)", "bubble.OnEnable", "shine.Awake", "shine.OnEnable"}));
    GameObject& b = engine::Instantiate(prefab, &parent.transform());
    GameObject& c = engine::Instantiate(prefab, Vector3(0, 5, 0), engine::Quaternion::Euler(0, 0, 90));
    // Drops the hooks of b and c, so that the check after StepFrame sees nothing but Start.
    Take();

    EXPECT_EQ(a.name, "Bubble");
    EXPECT_EQ(&a.scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_EQ(a.transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(b.transform().parent(), &parent.transform());
    EXPECT_EQ(b.transform().localPosition(), Vector3(1, 0, 0));
    // The prefab's own position becomes local under a parent: 10 from Holder plus 1 from the root
    // gives 11.
    EXPECT_EQ(b.transform().position(), Vector3(11, 0, 0));
    // An explicit position and rotation replace the ones stored in the prefab, while the stored
    // scale of 2 stays.
    EXPECT_EQ(c.transform().position(), Vector3(0, 5, 0));
    EXPECT_NEAR(c.transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(c.transform().localScale(), Vector3(2, 2, 2));
    // The wiring is checked after all three instances exist, so an instance whose references were
    // redirected by a later one would show up. The x positions 1, 11 and 0 tell them apart in a
    // failure message.
    for (GameObject* g : {&a, &b, &c}) {
        SCOPED_TRACE(g->transform().position().x);
        ExpectWiredWithin(*g);
    }

    h.StepFrame();
    // Start runs in the order the instances were made, root before child within each.
    EXPECT_EQ(Take(), (Strings{"bubble.Start", "shine.Start", "bubble.Start", "shine.Start", "bubble.Start",
                               "shine.Start"}));
}

TEST_F(Prefabs, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    // Outside lies beyond the bubble subtree and shine lies within it, so the fields and the event
    // of one component mix both kinds of reference. Orig sits two levels deep, with an offset at
    // each level, for the placement checks.
    content.Write("scenes/Room.json", R"({"format": 1, "objects": [
      {"id": "outside", "name": "Outside", "components": [{"type": "TestTarget"}]},
      {"id": "bubble", "name": "Bubble", "transform": {"position": [3, 0, 0]},
       "components": [{"type": "TestKinds", "other": {"ref": "shine"}, "target": {"ref": "outside"},
          "onDone": [{"target": {"ref": "outside"}, "component": "TestTarget", "method": "Pick",
                      "arg": {"ref": "shine"}}]}],
       "children": [{"id": "shine", "name": "Shine", "active": false}]},
      {"id": "holder", "name": "Holder", "transform": {"position": [0, 10, 0]},
       "children": [{"id": "inner", "name": "Inner", "transform": {"position": [0, 1, 0]},
          "children": [{"id": "orig", "name": "Orig", "transform": {"position": [5, 0, 0]}}]}]}
    ]})");
    engine::SceneManager::LoadScene("Room");
    GameObject& outside = *engine::GameObject::Find("Outside");
    GameObject& bubble = *engine::GameObject::Find("Bubble");
    auto* target = outside.GetComponent<Target>();
    bubble.GetComponent<Kinds>()->count = 42;   // run-time state is copied too

    GameObject& copy = engine::Instantiate(bubble);
    // A clone of a live object gets the suffix, on its root alone: the child below is still called
    // Shine. A prefab instance keeps the plain name.
    EXPECT_EQ(copy.name, "Bubble(Clone)");
    EXPECT_NE(&copy, &bubble);
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& copyShine = copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copyShine.name, "Shine");
    EXPECT_FALSE(copyShine.activeSelf());
    auto* k = copy.GetComponent<Kinds>();
    EXPECT_EQ(k->count, 42);
    EXPECT_EQ(k->other.get(), &copyShine);
    // Outside was not copied, so the clone shares the original's target.
    EXPECT_EQ(k->target.get(), target);
    // Target and argument of the copied event are treated separately: the call goes to the
    // original Outside, but hands over the clone's shine.
    k->onDone.Invoke();
    EXPECT_EQ(target->picked.get(), &copyShine);

    // Placement: the original's world pose without a parent, its local pose under one.
    GameObject& orig = *engine::GameObject::Find("Orig");
    // The offsets add up to the world position: (0, 10, 0) + (0, 1, 0) + (5, 0, 0) = (5, 11, 0).
    EXPECT_EQ(engine::Instantiate(orig).transform().position(), Vector3(5, 11, 0));
    GameObject& holder = *engine::GameObject::Find("Holder");
    // Here the local position (5, 0, 0) is reused under Holder at (0, 10, 0), which gives (5, 10,
    // 0). Inner's offset of 1 no longer counts.
    GameObject& under = engine::Instantiate(orig, &holder.transform());
    EXPECT_EQ(under.transform().localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(under.transform().position(), Vector3(5, 10, 0));

    // A component's copy is the matching component of the copied object.
    Target& t2 = engine::Instantiate(*target);
    EXPECT_NE(&t2, target);
    // Cloning through a component copies the whole object that owns it.
    EXPECT_EQ(t2.gameObject().name, "Outside(Clone)");
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(Prefabs, RefusedPrefabMakesNothingAndRunsNoHook) {
    // The recorder comes before the faulty component, so if objects were built and woken before
    // references were checked, its Awake would appear in the events.
    content.Write("prefabs/Broken.json", R"({"format": 1, "objects": [
      {"id": "b", "name": "Broken", "components": [{"type": "TestRecorder", "label": "b"},
         {"type": "TestKinds", "other": {"ref": "gone"}}]}]})");
    content.Write("prefabs/Two.json", R"({"format": 1, "objects": [{"id": "x"}, {"id": "y"}]})");
    // Loading succeeds even though the id "gone" does not exist; the reference is first resolved
    // by Instantiate.
    auto broken = engine::Assets::Load<engine::Prefab>("prefabs/Broken.json");
    size_t before = engine::SceneManager::GetActiveScene().objects().size();
    try {
        engine::Instantiate(broken);
        FAIL() << "instantiated";
    } catch (const engine::LoadError& e) {
        // The text leads an author to the exact spot: file, object id and name, component, field.
        EXPECT_STREQ(e.what(),
                     R"(content/prefabs/Broken.json: object "b" (Broken), component TestKinds, field "other": no object with id "gone")");
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().objects().size(), before);
    // A frame is run as well, because a half-made object could still deliver a delayed Start.
    h.StepFrame();
    EXPECT_TRUE(Take().empty());

    try {
        // The number of roots, unlike a bad reference, is already checked by Load.
        engine::Assets::Load<engine::Prefab>("prefabs/Two.json");
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "content/prefabs/Two.json: a prefab has exactly one root object, found 2");
    }
    EXPECT_THROW(engine::Instantiate(std::shared_ptr<engine::Prefab>()), engine::MissingReference);
}

TEST_F(Prefabs, PrefabHeldByFieldsIsOneSharedAsset) {
    content.Write("scenes/Spawn.json", R"({"format": 1, "objects": [
      {"id": "a", "name": "A", "components": [{"type": "TestKinds", "prefab": {"asset": "prefabs/Bubble.json"}}]},
      {"id": "b", "name": "B", "components": [{"type": "TestKinds", "prefab": {"asset": "prefabs/Bubble.json"}}]}]})");
    engine::SceneManager::LoadScene("Spawn");
    auto* a = engine::GameObject::Find("A")->GetComponent<Kinds>();
    auto* b = engine::GameObject::Find("B")->GetComponent<Kinds>();
    ASSERT_TRUE(a->prefab);
    // Both components name the same path, so they hold the same pointer, and so does a direct
    // Load.
    EXPECT_EQ(a->prefab, b->prefab);
    EXPECT_EQ(a->prefab, engine::Assets::Load<engine::Prefab>("prefabs/Bubble.json"));
    EXPECT_EQ(a->prefab->name, "Bubble");
    ExpectWiredWithin(engine::Instantiate(a->prefab));
    // A prefab field is saved as its path, not as the prefab's contents.
    EXPECT_EQ(engine::data::SaveObjectJson(a->gameObject())["objects"][0]["components"][0]["prefab"],
              (engine::Json{{"asset", "prefabs/Bubble.json"}}));
}

TEST_F(Prefabs, UnregisteredComponentsAreLeftOutOfCopiesWithAWarning) {
    GameObject& s = engine::CreateObject("S");
    s.AddComponent<Kinds>();
    Unregistered& u = s.AddComponent<Unregistered>();
    // An unregistered component that merely sits on the copied object is dropped with a warning,
    // and the rest is still copied.
    GameObject& copy = engine::Instantiate(s);
    EXPECT_NE(copy.GetComponent<Kinds>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(h.log().Contains("Unregistered is not registered and is not written")) << h.log().Dump();
    size_t objects = engine::SceneManager::GetActiveScene().objects().size();
    // Here the unregistered component is itself what the caller wants back, and the copy would not
    // have one to return. The call throws instead, and the scene's object count must not change.
    EXPECT_THROW(engine::Instantiate(u), engine::LoadError);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().objects().size(), objects);
}
