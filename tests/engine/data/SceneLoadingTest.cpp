// Scenes loaded by name from files: hook order, single and additive loads,
// asynchronous activation, unloading, the build list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/testing/Harness.h"
#include "tests/engine/data/TestTypes.h"

using namespace datatest;
using engine::SceneManager;
using Strings = std::vector<std::string>;

namespace {

// One object with a recorder per label; "name:inactive" starts inactive,
// "name:disabled" has its recorder disabled, "name:keep" survives loads and
// "name:tick" runs a routine. "a>b" makes b a child of a.
std::string SceneOf(const std::vector<std::string>& specs) {
    // Keeps the order of the specs, since the map below sorts by label and the tests depend on the
    // order of objects in the file.
    std::vector<std::pair<std::string, std::string>> order;   // label, parent
    std::map<std::string, engine::Json> objects;
    for (const std::string& spec : specs) {
        // Splits off the parent first, then the option: "b>c" gives parent b and label c,
        // "b:inactive" gives label b and option inactive. Without a colon, substr takes the whole
        // rest as the label.
        auto gt = spec.find('>');
        std::string parent = gt == std::string::npos ? "" : spec.substr(0, gt);
        std::string rest = gt == std::string::npos ? spec : spec.substr(gt + 1);
        auto colon = rest.find(':');
        std::string label = rest.substr(0, colon);
        std::string opt = colon == std::string::npos ? "" : rest.substr(colon + 1);
        engine::Json recorder = {{"type", "TestRecorder"}, {"label", label}, {"enabled", opt != "disabled"},
                                 {"keep", opt == "keep"}, {"tick", opt == "tick"}};
        // The braces around recorder make an array with one element, as "components" must be a
        // list.
        objects[label] = {{"id", label}, {"active", opt != "inactive"}, {"components", {recorder}}};
        order.emplace_back(label, parent);
    }
    // A std::function, because the lambda has to call itself. It copies the object and appends its
    // children in spec order; the first push_back turns the absent "children" value into an array.
    // A child whose parent has no spec of its own is never reached and does not appear in the
    // result.
    std::function<engine::Json(const std::string&)> assemble = [&](const std::string& label) {
        engine::Json o = objects[label];
        for (auto& [l, p] : order)
            if (p == label) o["children"].push_back(assemble(l));
        return o;
    };
    // Starts as an explicit array, so an empty list of specs still gives [] and not null.
    engine::Json roots = engine::Json::array();
    for (auto& [l, p] : order)
        if (p.empty()) roots.push_back(assemble(l));
    return engine::Json{{"format", 1}, {"objects", roots}}.dump();
}

// Clears the shared events and leaves the scene to each test, which writes its files first and
// then loads them by name.
class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() { Events().clear(); }
    Strings Take() { return std::exchange(Events(), {}); }
    engine::testing::Harness h;
    ContentFolder content;
};

}  // namespace

TEST_F(SceneLoading, AwakeAndOnEnableOfEveryActiveObjectComeBeforeAnyStart) {
    content.Write("scenes/Room.json", SceneOf({"a", "b:inactive", "b>c", "d:disabled", "e"}));
    // Peers are resolved before the first Awake, even forward ones.
    content.Write("scenes/Peers.json", R"({"format": 1, "objects": [
        {"id": "p", "components": [{"type": "TestRecorder", "label": "p", "peer": {"ref": "q"}}]},
        {"id": "q", "components": [{"type": "TestRecorder", "label": "q", "peer": {"ref": "p"}}]}]})");

    SceneManager::LoadScene("Room");
    // b and its child c are inactive and get no hook at all. d is active with a disabled recorder,
    // so it gets Awake but neither OnEnable nor, in the next frame, Start.
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable", "d.Awake", "e.Awake", "e.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (Strings{"a.Start", "e.Start"}));

    // An inactive object wakes inside its first SetActive(true), children with it.
    engine::GameObject* b = nullptr;
    for (auto& o : SceneManager::GetActiveScene().objects())
        if (o->name == "b") b = o.get();
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    // These hooks have run by the time SetActive returns; just Start waits for the next frame.
    EXPECT_EQ(Take(), (Strings{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (Strings{"b.Start", "c.Start"}));

    SceneManager::LoadScene("Peers");
    auto events = Take();
    // The load of Peers may first record the end of the Room objects, so only the last four events
    // are compared. The size check keeps end() - 4 inside the list.
    ASSERT_GE(events.size(), 4u);
    // p already sees its peer q although q has not been through Awake yet.
    EXPECT_EQ(Strings(events.end() - 4, events.end()),
              (Strings{"p.Awake(peer q)", "p.OnEnable", "q.Awake(peer p)", "q.OnEnable"}));
}

TEST_F(SceneLoading, SingleLoadReplacesTheSceneAndKeepsWhatMustSurvive) {
    content.Write("scenes/First.json", SceneOf({"old:tick", "old>child", "keeper:keep"}));
    content.Write("scenes/Second.json", SceneOf({"new"}));
    SceneManager::LoadScene("First");
    h.StepFrames(2);
    // All Starts come before the first tick, and two frames give two ticks.
    EXPECT_EQ(Take(), (Strings{"old.Awake", "old.OnEnable", "child.Awake", "child.OnEnable", "keeper.Awake",
                               "keeper.OnEnable", "old.Start", "child.Start", "keeper.Start", "old.tick", "old.tick"}));

    SceneManager::LoadScene("Second");   // between frames: at once
    // Every OnDisable comes before the first OnDestroy, and both before the new scene wakes. The
    // keeper records nothing, since it is neither disabled nor woken again.
    EXPECT_EQ(Take(), (Strings{"old.OnDisable", "child.OnDisable", "old.OnDestroy", "child.OnDestroy", "new.Awake",
                               "new.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
    EXPECT_NE(engine::GameObject::Find("keeper"), nullptr);
    // The surviving object has moved to the persistent scene, which is why it outlives First.
    EXPECT_EQ(&engine::GameObject::Find("keeper")->scene(), &h.world().persistentScene());

    h.StepFrames(3);
    EXPECT_EQ(Take(), Strings{"new.Start"});   // the old routine ended with its object
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();
}

TEST_F(SceneLoading, AdditiveLoadHeldAtNinetyPercentUntilActivationIsAllowed) {
    content.Write("scenes/Main.json", SceneOf({"main"}));
    content.Write("scenes/Extra.json", SceneOf({"extra"}));
    SceneManager::LoadScene("Main");
    h.StepFrame();
    Take();

    auto op = SceneManager::LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Has to be cleared before the next frame, or the load could finish and activate the scene.
    op->allowSceneActivation = false;
    h.StepFrames(5);
    // 0.9 means that loading is done and only activation is held back. However many frames pass,
    // the scene cannot be found by name and no hook runs.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    EXPECT_TRUE(Take().empty());

    int completed = 0;
    // Added while the operation is still held, so the handler sees the completion. The counter
    // shows that it is called exactly once.
    op->completed.Add([&](engine::AsyncOperation&) { ++completed; });
    op->allowSceneActivation = true;
    h.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Take(), (Strings{"extra.Awake", "extra.OnEnable"}));
    ASSERT_NE(SceneManager::GetSceneByName("Extra"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Main"), nullptr);
    // An additive load does not change which scene is active.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneLoading, UnloadSceneAsyncDestroysOnlyThatScene) {
    content.Write("scenes/Main.json", SceneOf({"main"}));
    content.Write("scenes/Extra.json", SceneOf({"extra", "extra>inner"}));
    SceneManager::LoadScene("Main");
    SceneManager::LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
    h.StepFrames(2);
    Take();

    auto op = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_TRUE(op);
    // The call only requests the unload; the objects are destroyed during the next frame.
    EXPECT_FALSE(op->isDone());
    h.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Take(), (Strings{"extra.OnDisable", "inner.OnDisable", "extra.OnDestroy", "inner.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    EXPECT_NE(engine::GameObject::Find("main"), nullptr);

    // Unloading a scene that is not loaded returns null and logs a message, so callers have to
    // check the result before using it.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Extra"), nullptr);
    EXPECT_TRUE(h.log().Contains("Scene 'Extra' is not loaded and cannot be unloaded."));
}

TEST_F(SceneLoading, BuildListGivesIndicesAndUnknownNamesAreRefused) {
    content.Write("scenes/Boot.json", SceneOf({"boot"}));
    content.Write("scenes/Levels/Room1.json", SceneOf({"room"}));
    content.Write("build.json", R"({"format": 1, "scenes": ["Boot", "Levels/Room1"]})");
    // A world made on this content folder reads its build list.
    setenv("GAME_CONTENT_DIR", content.path().c_str(), 1);
    // The variable must be set before the restart, because the build list is read when the world
    // is made.
    h.Restart();

    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    // Indices follow the order in build.json from zero, so 1 is "Levels/Room1". The folder is part
    // of the scene's name.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Levels/Room1");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);

    SceneManager::LoadScene("Missing");
    SceneManager::LoadScene("../outside");
    // Both an unknown name and a path that leads out of the scenes folder are refused with the
    // same message, and the active scene stays loaded.
    EXPECT_EQ(h.log().Count("couldn't be loaded because it has not been added to the build settings"), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Levels/Room1");
}
