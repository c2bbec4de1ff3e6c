// The last step of a staged level, from scene data and built in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/SceneFile.h"
#include "engine/ui/Button.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/StateController/FinalState.h"
#include "tests/game/GamePlay/StagedRig.h"

namespace {

using staged::Notices;

// `toolDiction` is spliced in as raw JSON text, so a caller passes a whole value of whatever shape
// it wants read: an object, an array of pairs, or a bare 3.
std::string FinalScene(const std::string& toolDiction) {
    return R"({"format": 1, "objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [4, 4, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "CameraResize"}]},
      {"id": "picks", "name": "Picks", "components": [{"type": "ToolSelectionManager"}]},
      {"id": "states", "name": "States",
       "components": [{"type": "StateController", "states": [{"ref": "final", "component": "FinalState"}]}]},
      {"id": "final", "name": "Final", "components": [{"type": "FinalState", "stateName": "state_6",
        "backInitOnJoin": false, "cameraController": {"ref": "cam", "component": "CameraResize"},
        "toolDiction": )" + toolDiction + R"(,
        "hideTransforms": [{"ref": "dirty"}], "showTransforms": [{"ref": "clean"}],
        "showOptions1": [{"ref": "look1"}], "showOptions2": [{"ref": "look2"}], "showOptions3": [{"ref": "look3"}]}]},
      {"id": "holder", "name": "PolishHolder", "children": [{"id": "polish", "name": "Polish"}]},
      {"id": "dirty", "name": "Dirty"},
      {"id": "clean", "name": "Clean", "active": false},
      {"id": "look1", "name": "Look1"}, {"id": "look2", "name": "Look2"}, {"id": "look3", "name": "Look3"},
      {"id": "done", "name": "Done", "components": [{"type": "RectTransform"}, {"type": "Button",
        "onClick": [{"target": {"ref": "final", "component": "FinalState"}, "method": "Complete"}]}]}
    ]})";
}

// Looks among root objects alone, inactive ones included, so the nested "Polish" can't be found by
// name and is checked through "PolishHolder". A name that isn't there throws instead of returning
// null, so a misspelling ends the test with a message.
engine::GameObject& Find(const char* name) {
    for (auto* g : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (g->name == name) return *g;
    throw std::runtime_error(std::string("no ") + name);
}

TEST(FinalStateScene, ZoomsHomeShowsTheItemAndWaitsForItsFinishButton) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("House");
    // The listeners and the notice list are static and outlive one harness. Both are emptied and
    // hooked up before the scene loads, so the list compared below starts from this level's own
    // entry.
    EventDispatcher::RemoveAllListeners();
    Notices::seen.clear();
    EventDispatcher::AddListener(EventType::ChangeState, &Notices::On);
    EventDispatcher::AddListener(EventType::EndState, &Notices::On);
    engine::data::LoadSceneJson(engine::Json::parse(FinalScene(R"({"Polish": {"ref": "polish"}})")), s,
                                "scenes/House.json");
    engine::GameObject& cam = Find("Main Camera");
    // Moved after loading and before the first frame, so the way home has something to undo: size
    // 2 back to 5, and (9, 9, -3) to (0, 0, -10). Home isn't the (4, 4, -10) of the scene data.
    cam.transform().SetPosition({9, 9, -3});   // zoomed in by an earlier step
    cam.GetComponent<engine::Camera>()->orthographicSize = 2;

    // One frame brings the size home, but the show and hide lists are applied a frame later.
    // Merging the two steps would lose the check on that order.
    h.StepFrame();
    EXPECT_FLOAT_EQ(cam.GetComponent<engine::Camera>()->orthographicSize, 5.0f);
    EXPECT_TRUE(Find("Dirty").activeSelf()) << "the lists wait for the zoom's last frame";
    h.StepFrame();
    EXPECT_EQ(cam.transform().position(), (engine::Vector3{0, 0, -10}));
    EXPECT_FALSE(Find("Dirty").activeSelf());
    EXPECT_TRUE(Find("Clean").activeSelf());
    EXPECT_FALSE(Find("PolishHolder").activeSelf());
    // Comparing the whole list also proves that nothing else was posted. The notice is out before
    // the pick, while the Enter line is looked for after it.
    EXPECT_EQ(Notices::seen, (std::vector<std::pair<EventType, StateName>>{{EventType::ChangeState, StateName::state_6}}));

    ToolSelectionManager::Instance->SelectTool(ToolType::Polish);
    h.StepFrame();
    EXPECT_TRUE(Find("PolishHolder").activeSelf());
    EXPECT_TRUE(h.log().Contains("[GameState] Enter: state_6"));

    auto* final = Find("Final").GetComponent<FinalState>();
    // The second option hides its own Look2 together with the shown "Clean" object, and leaves the
    // looks of options one and three alone.
    final->onClickOption2();
    EXPECT_FALSE(Find("Clean").activeSelf());
    EXPECT_FALSE(Find("Look2").activeSelf());
    EXPECT_TRUE(Find("Look1").activeSelf());
    EXPECT_TRUE(Find("Look3").activeSelf());

    // Idle frames give the step time to end by itself. It doesn't, so the end has to come through
    // the button's scene binding to `Complete`.
    h.StepFrames(5);
    EXPECT_EQ(h.log().Count("[StateController]"), 0) << "nothing in code completes the last step";
    Find("Done").GetComponent<engine::Button>()->onClick.Invoke();
    // The click just marks the step complete; the controller needs a frame to notice it and log
    // the end.
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("[StateController] All states completed!"));
    EXPECT_FALSE(h.log().Contains("[GameState] Exit"));
    EXPECT_EQ(Notices::seen.size(), 1u) << "no EndState";
    EXPECT_EQ(h.vibration().Count(), 0);
    EXPECT_TRUE(Find("PolishHolder").activeSelf()) << "the exit hides nothing";
}

TEST(FinalStateScene, ToolTablesReadInBothFormsAndRefuseBadKinds) {
    {
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("House");
        // The pair form takes a kind by name or by number, and a null tool loads without
        // complaint. The fault appears when the entry walks the table to hide the tools.
        engine::data::LoadSceneJson(engine::Json::parse(FinalScene(R"([["Polish", {"ref": "polish"}], [19, null]])")), s,
                                    "scenes/House.json");
        h.StepFrames(2);   // the zoom home takes a frame
        EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1) << "an empty entry faults the entry's hiding pass";
        EXPECT_FALSE(h.log().Contains("[StateController]"));
    }
    // Each message names the exact spot in the table. "Polish" and 15 are the same kind, so the
    // second pair, index 1 counting from zero, is reported as the duplicate.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"Polishh": {"ref": "polish"}})", R"(field "toolDiction.Polishh": unknown enum value "Polishh")"},
        {R"([["Polish", {"ref": "polish"}], [15, {"ref": "dirty"}]])",
         R"(field "toolDiction[1]": the tool kind 15 is given twice)"},
        {R"([["Polish"]])", R"(field "toolDiction[0]": expected a [kind, tool] pair)"},
        {R"(3)", R"(field "toolDiction": expected a table of tool kinds)"},
    };
    for (auto& [table, error] : bad) {
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("House");
        try {
            engine::data::LoadSceneJson(engine::Json::parse(FinalScene(table)), s, "scenes/House.json");
            // Reached when the load doesn't throw. It records a failure without leaving the loop,
            // so the remaining tables are still tried.
            ADD_FAILURE() << table << " loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("component FinalState"), std::string::npos) << e.what();
        }
        // A refused load must leave the scene empty, even though several objects precede the
        // faulty component in the data.
        EXPECT_TRUE(s.objects().empty()) << table;
    }
}

struct FinalStateCode : ::testing::Test, staged::Rig {};
// The using-declarations make these inherited fields public, so a test can set them without scene
// data.
struct OpenFinal : FinalState {
    using GameState::_followCamera;
    using GameState::backInitOnJoin;
};

TEST_F(FinalStateCode, WithoutACameraControllerTheCameraStaysAndTheListsApplyAtOnce) {
    auto& final = s.CreateObject("Final").AddComponent<OpenFinal>();
    final.backInitOnJoin = false;
    engine::GameObject& old = s.CreateObject("Old");
    engine::GameObject& fresh = s.CreateObject("Fresh");
    fresh.SetActive(false);
    final.hideTransforms = {old.transform()};
    final.showTransforms = {fresh.transform()};
    // Run is called directly, with no controller. The lists are checked before any frame is
    // stepped, so they must be applied before the task first waits.
    engine::Task<> run = final.Run();
    EXPECT_FALSE(old.activeSelf());
    EXPECT_TRUE(fresh.activeSelf());
    // Three frames would show a camera that starts moving late; it has to stay at (3, 3, -10).
    h.StepFrames(3);
    EXPECT_EQ(camObj.transform().position(), (engine::Vector3{3, 3, -10}));
}

}  // namespace
