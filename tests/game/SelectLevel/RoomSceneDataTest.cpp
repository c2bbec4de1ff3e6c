// A room and an item-scene end written as scene data: the fields and the
// bindable methods of the room classes as the scene files name them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/SelectLevel/CatItem.h"
#include "game/SelectLevel/LevelBtn.h"
#include "game/SelectLevel/LevelButton.h"
#include "game/UI/FinalButton.h"
#include "tests/game/SelectLevel/RoomRig.h"

namespace {

// Objects refer to each other by id, while the tests look them up by name. Both looks start
// inactive and the old cat active, so the result shows that _oldVisual and _visualList were
// filled. The tap area reaches OnSelect purely by component and method name, so renaming either in
// the code breaks the scene data.
const char* kRoom = R"({
  "format": 1,
  "objects": [
    {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 6}]},
    {"id": "catBtn", "name": "CatButton", "transform": {"position": [1, 2, 0]},
     "components": [{"type": "LevelButton", "focusDuration": 0.5, "focusZoom": 2.5, "fadeDuration": 0.25,
                     "sceneToLoad": "CatScene"}]},
    {"id": "tap", "name": "TapArea",
     "components": [{"type": "Button", "onClick": [{"target": {"ref": "catBtn"}, "component": "LevelButton",
                                                    "method": "OnSelect"}]}]},
    {"id": "old", "name": "OldCat"},
    {"id": "look1", "name": "CatLook1", "active": false},
    {"id": "look2", "name": "CatLook2", "active": false},
    {"id": "cat", "name": "Cat",
     "components": [{"type": "CatItem", "ItemData": {"asset": "data/items/cat.json"},
                     "_oldVisual": {"ref": "old"}, "_visualList": [{"ref": "look1"}, {"ref": "look2"}]}]}
  ]
})";

// Returns the first object with that name, inactive ones included, or null. The last test relies
// on the null to show that an object is absent.
engine::GameObject* Named(engine::Scene& s, const std::string& name) {
    for (auto& o : s.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

TEST(RoomSceneData, SceneWiredRoomShowsTheLookAndTheBindingStartsTheFlight) {
    engine::testing::Harness h;
    // No levels are needed here. The held ad layer is, because it keeps the ad open until the test
    // closes it.
    roomtest::Services services = roomtest::BootServices(h, {});
    // Has to be stored before the load, since the item picks its look as the room comes up. Value
    // 2 selects the second entry of _visualList.
    engine::Prefs::SetInt("Item_cat", 2);
    // An empty scene is enough: it gives the sceneToLoad name something to resolve to.
    h.RegisterScene("CatScene", [](engine::Scene&) {});
    h.RegisterScene("Room", [](engine::Scene& s) { engine::data::LoadSceneJson(engine::Json::parse(kRoom), s, "Room"); });
    engine::SceneManager::LoadScene("Room");
    h.StepFrame();

    engine::Scene& room = engine::SceneManager::GetActiveScene();
    EXPECT_FALSE(Named(room, "OldCat")->activeSelf());
    EXPECT_TRUE(Named(room, "CatLook2")->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("FirstCompleted" + std::string("cat"), 0), 1);

    Named(room, "TapArea")->GetComponent<engine::Button>()->Press();
    h.StepFrames(62);   // 0.5 s flight, 0.25 s without a cover: straight to the ad
    // Checked with ASSERT, as closing an ad that never opened would make the steps below
    // meaningless.
    ASSERT_EQ(services.ads->shown.size(), 1u);
    // The camera started at 6, so 2.5 proves that focusZoom was read from the data and the flight
    // ran to its end.
    EXPECT_EQ(engine::Camera::main()->orthographicSize, 2.5f);
    // Runs the callback handed over with the ad. The scene change hangs on it and is visible one
    // frame later.
    services.ads->CloseInterstitial();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CatScene");
}

// A wrong value type must stop the load with an error that leads the author of the data to the
// spot: file, object and field.
TEST(RoomSceneData, BadFieldIsNamedWithFileAndObject) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    // The index is given as a word where a number belongs; everything else in the object is well
    // formed.
    const char* bad = R"({"format": 1, "objects": [
      {"id": "e", "name": "Entry", "components": [{"type": "LevelBtn", "levelIndex": "second"}]}]})";
    try {
        // The JSON is already in memory, so the path serves as the label expected in the message.
        engine::data::LoadSceneJson(engine::Json::parse(bad), s, "scenes/Room.json");
        FAIL() << "loaded";
    } catch (const engine::LoadError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("scenes/Room.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Entry"), std::string::npos) << what;
        EXPECT_NE(what.find("levelIndex"), std::string::npos) << what;
    }
    // The failed load must not leave the half-built object in the scene.
    EXPECT_EQ(Named(s, "Entry"), nullptr);
}

}  // namespace
