// A room's closing dialogue written as scene data and a dialogue asset
// file: the field and method names the story's scene files use.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/data/DataAssets.h"
#include "engine/data/SceneFile.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Story/LevelCompleteDialogueTrigger.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

// The speaker is written once as a name and once as a number, as both forms must load. The second
// line leaves out its clip, which must come out as null.
const char* kDialogue = R"({"format": 1, "type": "DialogueData", "fields": {
  "BGM": null,
  "lines": [
    {"speaker": "Child", "clip": {"asset": "sounds/click.wav"}, "speakerName": "Bé", "content": "Mẹ ơi!"},
    {"speaker": 0, "speakerName": "Mẹ", "content": "Ừ"}
  ]}})";

// References go by id and may point to objects defined further down, as the chat boxes do here.
// Talk and AfterDialogue start inactive, so finding them active later shows that the trigger and
// the OnDialogueEnd call did their work.
const char* kRoom = R"({"format": 1, "objects": [
  {"id": "talk", "name": "Talk", "active": false,
   "components": [
     {"type": "CanvasGroup"},
     {"type": "DialogueManager", "autoNextDelay": 0.5,
      "canvasGroup": {"ref": "talk", "component": "CanvasGroup"},
      "chatBoxes": [{"id": "Mom", "chatBox": {"ref": "momBox", "component": "ChatBoxController"}},
                    {"id": "Child", "chatBox": {"ref": "kidBox", "component": "ChatBoxController"}}],
      "OnDialogueEnd": [{"target": {"ref": "after"}, "method": "SetActive", "arg": true}]}],
   "children": [
     {"id": "momBox", "name": "MomBox",
      "components": [{"type": "ChatBoxController", "root": {"ref": "momRoot"},
                      "contentText": {"ref": "momText", "component": "Text"}}],
      "children": [{"id": "momRoot", "name": "MomRoot",
                    "children": [{"id": "momText", "name": "MomText", "components": [{"type": "Text"}]}]}]},
     {"id": "kidBox", "name": "KidBox",
      "components": [{"type": "ChatBoxController", "root": {"ref": "kidRoot"},
                      "contentText": {"ref": "kidText", "component": "Text"}}],
      "children": [{"id": "kidRoot", "name": "KidRoot",
                    "children": [{"id": "kidText", "name": "KidText", "components": [{"type": "Text"}]}]}]},
     {"id": "tap", "name": "TapArea",
      "components": [{"type": "Button", "onClick": [{"target": {"ref": "talk"}, "component": "DialogueManager",
                                                     "method": "OnClick"}]}]}]},
  {"id": "after", "name": "AfterDialogue", "active": false},
  {"id": "closing", "name": "Closing",
   "components": [{"type": "LevelCompleteDialogueTrigger", "delayAfterDialogue": 0.75,
                   "dialogueManager": {"ref": "talk", "component": "DialogueManager"},
                   "dialogueData": {"asset": "data/story/room_a_closing.json"}}]}
]})";

// Walks the scene's own object list, so inactive objects such as a hidden chat box root are found
// too. The first match wins, and an unknown name gives null.
engine::GameObject* Named(engine::Scene& s, const std::string& name) {
    for (auto& o : s.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

TEST(StorySceneData, SceneWiredClosingDialoguePlaysItsAssetAndTapsGoOn) {
    engine::testing::Harness h;
    BuildFeedbackServices(h.NewScene("Boot"));
    const std::string file = h.dataDir() + "/room_a_closing.json";
    std::ofstream(file) << kDialogue;
    // The file is read from the harness's data folder but loaded under the asset path that the
    // room uses, so the two paths differ on purpose.
    auto data = std::static_pointer_cast<DialogueData>(
        engine::data::LoadDataAsset(std::type_index(typeid(DialogueData)), file, "data/story/room_a_closing.json"));
    ASSERT_EQ(data->lines.size(), 2u);
    EXPECT_EQ(data->lines[0].speaker, SpeakerID::Child);
    EXPECT_EQ(data->lines[1].speaker, SpeakerID::Mom);
    EXPECT_EQ(data->lines[1].clip, nullptr);
    // Registers the loaded object under the path named in kRoom. The scene's dialogueData then
    // resolves to this same object, which the pointer comparison further down relies on.
    engine::Assets::Put<DialogueData>("data/story/room_a_closing.json", data);

    // The closing trigger plays only for a completed level, and the key ends in the scene's name,
    // so it has to be set before scene A loads.
    engine::Prefs::SetInt("LevelComplete_A", 1);
    h.RegisterScene("A", [](engine::Scene& s) { engine::data::LoadSceneJson(engine::Json::parse(kRoom), s, "A"); });
    engine::SceneManager::LoadScene("A");
    h.StepFrames(2);

    engine::Scene& room = engine::SceneManager::GetActiveScene();
    auto* closing = Named(room, "Closing")->GetComponent<LevelCompleteDialogueTrigger>();
    EXPECT_EQ(closing->delayAfterDialogue, 0.75f);
    EXPECT_EQ(closing->dialogueData, data);
    auto* talk = Named(room, "Talk")->GetComponent<DialogueManager>();
    ASSERT_TRUE(talk->dialogueActive);
    EXPECT_EQ(talk->autoNextDelay, 0.5f);
    // The first line belongs to the child, so the child's box shows and the mother's stays hidden.
    EXPECT_TRUE(Named(room, "KidRoot")->activeSelf());
    EXPECT_FALSE(Named(room, "MomRoot")->activeSelf());
    // The first line's voice is sounds/click.wav, which the audio log counts under the name
    // "click".
    EXPECT_EQ(h.audio().Count("click", engine::AudioCallKind::PlayOneShot), 1);

    engine::Button* tap = Named(room, "TapArea")->GetComponent<engine::Button>();
    // Each line takes two taps: one completes the text still being typed, the next moves on. Two
    // lines therefore need four presses before the dialogue ends.
    tap->Press();   // completes "Mẹ ơi!"
    EXPECT_EQ(Named(room, "KidText")->GetComponent<engine::Text>()->text, "Mẹ ơi!");
    tap->Press();   // on to the mother's line
    EXPECT_TRUE(Named(room, "MomRoot")->activeSelf());
    tap->Press();
    tap->Press();   // and past the end
    EXPECT_FALSE(talk->dialogueActive);
    // AfterDialogue is switched on by the OnDialogueEnd call in the scene data, so this covers the
    // event's target, method and argument together.
    EXPECT_TRUE(Named(room, "AfterDialogue")->activeSelf());
}

TEST(StorySceneData, UnknownSpeakerIsNamedWithTheFileAndField) {
    engine::testing::Harness h;
    const std::string file = h.dataDir() + "/bad.json";
    std::ofstream(file) << R"({"format": 1, "type": "DialogueData", "fields": {"lines": [{"speaker": "Dad"}]}})";
    try {
        engine::data::LoadDataAsset(std::type_index(typeid(DialogueData)), file, "data/story/bad.json");
        // Reached only when the bad file loads without throwing. FAIL records the failure and
        // returns from the test.
        FAIL() << "loaded";
    } catch (const engine::LoadError& e) {
        const std::string what = e.what();
        // The message must carry the asset path passed as the last argument, the field and the
        // rejected value, so that whoever edits the data can find the mistake.
        EXPECT_NE(what.find("data/story/bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("speaker"), std::string::npos) << what;
        EXPECT_NE(what.find("Dad"), std::string::npos) << what;
    }
}

}  // namespace
