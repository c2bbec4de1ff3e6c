// The slot pieces, tallies and target tools written as scene data: created
// by their registered names with their fields and callback lists.
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/FirePlace/DecorItem.h"
#include "game/FirePlace/DecorManager.h"
#include "game/FirePlace/DragDecor.h"
#include "game/Sofa/Sofa_Spring.h"
#include "game/Sofa/Sofa_SpringRemover.h"
#include "game/Wall/PaperManager.h"
#include "game/Window/WindowCobManager.h"
#include "game/Window/Window_Cut.h"
#include "game/Window/Window_DragCurtain.h"

namespace {

// Loads a whole room from JSON text and checks that the components hold the written fields, point
// at each other and answer their callbacks. Objects name one another by id, and links run both
// ways: the decor manager lists a slot that comes later in the text, and that slot points back to
// the manager. After the load the test calls the slot and the button directly, without a finger,
// and follows the effect through the bindings to other objects.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"id": "next", "name": "Next Step", "active": false},
    {"id": "decor", "name": "Decor",
     "components": [{"type": "DecorManager", "decords": [{"ref": "slot", "component": "DecorItem"}],
                     "OnComplete": [{"target": {"ref": "next"}, "method": "SetActive", "arg": true}]}]},
    {"id": "slot", "name": "Slot",
     "components": [{"type": "DecorItem", "hintRenderer": {"ref": "outline", "component": "SpriteRenderer"},
                     "dercord": {"ref": "shown"}, "manager": {"ref": "decor", "component": "DecorManager"}}]},
    {"id": "outline", "name": "Outline", "components": [{"type": "SpriteRenderer", "enabled": false}]},
    {"id": "shown", "name": "Shown", "active": false},
    {"id": "vase", "name": "Vase",
     "components": [{"type": "DragController", "useDragCollider": true}, {"type": "BoxCollider2D"},
                    {"type": "DragDecor", "targetItem": {"ref": "slot", "component": "DecorItem"},
                     "moveSpeed": 7, "correctDistance": 0.8, "startPosition": [1, 2, 0]}]},
    {"id": "seam", "name": "Seam", "tag": "Cut", "components": [{"type": "Window_Cut", "AnimationTime": 0.4}]},
    {"id": "cobs", "name": "Curtains", "components": [{"type": "WindowCobManager", "totalCob": 3}]},
    {"id": "curtain", "name": "Curtain",
     "components": [{"type": "Window_DragCurtain", "targetPos": {"ref": "seam", "component": "Window_Cut"},
                     "cobManager": {"ref": "cobs", "component": "WindowCobManager"}, "correctDistance": 1.5}]},
    {"id": "spring", "name": "Spring", "components": [{"type": "Sofa_Spring", "AnimationTime": 0.6}]},
    {"id": "puller", "name": "Puller",
     "components": [{"type": "Sofa_SpringRemover", "startPosition": [0, -3, 0], "canReturnToCenter": false,
                     "springs": [{"ref": "spring", "component": "Sofa_Spring"}]}]},
    {"id": "book", "name": "Book"},
    {"id": "paper", "name": "Paper", "components": [{"type": "PaperManager", "totalBook": 4}]},
    {"id": "button", "name": "Book button",
     "components": [{"type": "Button", "onClick": [{"target": {"ref": "paper"}, "component": "PaperManager",
                                                   "method": "OnRemoveBook", "arg": {"ref": "book"}}]}]}
  ]
})";

TEST(RoomToolsSceneDataTest, PiecesTalliesAndToolsLoadWithTheirFieldsAndBindings) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "scenes/Room.json");
    auto* vase = engine::GameObject::Find("Vase")->GetComponent<DragDecor>();
    // Stops here on a missing component, as the lines below dereference it.
    ASSERT_TRUE(vase);
    EXPECT_FLOAT_EQ(vase->moveSpeed, 7.0f);
    EXPECT_FLOAT_EQ(vase->correctDistance, 0.8f);
    EXPECT_EQ(vase->startPosition, (engine::Vector3{1, 2, 0}));
    // Neither this controller link nor the audio source is written in the scene text, so the piece
    // must have filled in both by itself.
    EXPECT_TRUE(vase->_dragController) << "its own controller, taken when activated";
    EXPECT_TRUE(vase->audioSource);

    auto* curtain = engine::GameObject::Find("Curtain")->GetComponent<Window_DragCurtain>();
    // Read through the curtain's own links: 0.4 and 3 are written on the seam and on the tally, so
    // the values show that the references reached those very objects.
    EXPECT_FLOAT_EQ(curtain->targetPos->AnimationTime, 0.4f);
    EXPECT_EQ(curtain->cobManager->totalCob, 3);
    EXPECT_FLOAT_EQ(curtain->moveSpeed, 5.0f) << "defaults stay";

    auto* puller = engine::GameObject::Find("Puller")->GetComponent<Sofa_SpringRemover>();
    EXPECT_EQ(puller->startPosition, (engine::Vector3{0, -3, 0}));
    EXPECT_FALSE(puller->canReturnToCenter);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(puller->springs.size(), 1u);
    EXPECT_FLOAT_EQ(puller->springs[0]->AnimationTime, 0.6f);

    // The decoration slot reports to its manager, whose list starts the next step.
    EXPECT_FALSE(engine::GameObject::Find("Next Step"));
    // Find passes over inactive objects, so a null result stands for a step not yet started. One
    // slot is listed, so this single call reaches the full count and fires OnComplete, whose
    // binding calls SetActive with true on the next step.
    engine::GameObject::Find("Slot")->GetComponent<DecorItem>()->PlaceDercod();
    EXPECT_TRUE(engine::GameObject::Find("Next Step"));
    EXPECT_TRUE(engine::GameObject::Find("Shown"));

    // A book button hands its book to the paper step.
    auto* paper = engine::GameObject::Find("Paper")->GetComponent<PaperManager>();
    // The binding targets an object, names the component on it and passes the book as a resolved
    // reference. The count is already 1 straight after the click, before any time passes.
    engine::GameObject::Find("Book button")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(paper->bookRemoved, 1);
    // The book is counted first and sinks afterwards, so hiding is checked only after 1.1 s. Find
    // must match the full name, since the object named Book button is still active.
    h.AdvanceSeconds(1.1f);
    EXPECT_FALSE(engine::GameObject::Find("Book")) << "sunk and hidden";
}

}  // namespace
