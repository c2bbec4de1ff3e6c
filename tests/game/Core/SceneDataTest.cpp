// A cleaning step written as scene data: every class of the tool core is
// created by its registered name with its fields, enums and callback lists.
#include <gtest/gtest.h>

#include "ScratchRig.h"
#include "engine/core/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "game/Core/DragController.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/Tool.h"
#include "game/Process/ProcessStepUI.h"

namespace {

// Builds a small cleaning step from JSON and runs it, so that a renamed class, field, enum value
// or method shows up as a failed load or check. References name objects by id and component type,
// while the test looks objects up by name. The manager entry joins card, progress and surface;
// SC_Progress watches the same card, and the tool is tied to the progress bar and to the object it
// activates at the end. The assets are registered first, then the scene is loaded and stepped once
// before anything is read.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"id": "dirt", "name": "Dirt",
     "components": [
       {"type": "Vantrel::ScratchCard", "RenderTextureQuality": "Medium", "InputEnabled": false},
       {"type": "Vantrel::EraseProgress", "Card": {"ref": "dirt", "component": "Vantrel::ScratchCard"}},
       {"type": "Vantrel::ScratchCardManager", "RenderType": "SpriteSurface", "Mode": "Restore",
        "Card": {"ref": "dirt", "component": "Vantrel::ScratchCard"},
        "Progress": {"ref": "dirt", "component": "Vantrel::EraseProgress"},
        "SpriteCard": {"ref": "surface"}, "ScratchSurfaceSprite": {"asset": "sprites/foam.png"},
        "EraseTexture": {"asset": "textures/eraser.png"}, "EraseTextureScale": [2, 2],
        "BrushShader": {"asset": "shaders/ScratchCard/Brush.shader"}},
       {"type": "SC_Progress", "scratchCard": {"ref": "dirt", "component": "Vantrel::ScratchCard"},
        "reqProgress": 0.5, "toolIndex": 2}
     ],
     "children": [{"id": "surface", "name": "Surface", "components": [{"type": "SpriteRenderer"}]}]},
    {"id": "bar", "name": "Bar", "components": [{"type": "ProcessStepUI", "fillBar": {"ref": "fill", "component": "Image"},
                                                "fillDuration": 0.5, "fillEase": "Linear"}],
     "children": [{"id": "fill", "name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"id": "sponge", "name": "Sponge",
     "components": [
       {"type": "DragController", "isRotateAnim": false, "useDragCollider": true},
       {"type": "BoxCollider2D"},
       {"type": "Tool", "processUI": {"ref": "bar", "component": "ProcessStepUI"}, "startPosition": [0, -3, 0],
        "endPosition": [-9, -3, 0],
        "OnCompleteEvent": [{"target": {"ref": "next"}, "method": "SetActive", "arg": true}]}
     ]},
    {"id": "next", "name": "Next Step", "active": false}
  ]
})";

TEST(SceneDataTest, StepLoadsFromSceneDataAndRuns) {
    engine::testing::Harness h;
    // The sprite's 64 x 32 px set the mask size: Medium halves both sides, which gives the 32 x 16
    // checked below.
    engine::Assets::Put<engine::Sprite>("sprites/foam.png",
                                        engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 32)));
    engine::Assets::Put<engine::Texture>("textures/eraser.png", rig::Brush(4, 4));
    engine::Scene& s = h.NewScene("Sofa");
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "scenes/Sofa.json");
    h.StepFrame();

    auto* card = engine::GameObject::Find("Dirt")->GetComponent<Vantrel::ScratchCard>();
    // An ASSERT, because the lines below dereference both pointers and must not run without them.
    ASSERT_TRUE(card && card->RenderTexture);
    EXPECT_EQ(card->RenderTexture->width(), 32);
    EXPECT_EQ(card->RenderTexture->height(), 16);
    EXPECT_EQ(card->Mode(), Vantrel::ScratchCard::ScratchMode::Restore);
    // The value 2 shows that the mode written as text in the scene reached the eraser material;
    // Erase would give 0.
    EXPECT_EQ(card->Eraser->GetInt("_BlendOpValue"), 2);
    EXPECT_EQ(card->BrushScale, (engine::Vector2{2, 2}));
    EXPECT_EQ(card->RenderTexture->GetPixel32(0, 0).r, 255) << "a Restore card starts hidden";

    auto* sc = engine::GameObject::Find("Dirt")->GetComponent<SC_Progress>();
    // In Restore an empty mask means done, so clearing takes the fraction to 1 - 0 = 1, past the
    // 0.5 asked for in the scene.
    card->ClearInstantly();
    h.StepFrame();
    EXPECT_TRUE(sc->isCompleted);
    // The log gives the fraction reached, 100%, not the required 50%.
    EXPECT_TRUE(h.log().Contains("[SC_Progress] Tool 2 completed at 100%"));

    auto* tool = engine::GameObject::Find("Sponge")->GetComponent<Tool>();
    auto* bar = engine::GameObject::Find("Bar")->GetComponent<ProcessStepUI>();
    EXPECT_EQ(bar->fillEase, engine::tween::Ease::Linear);
    // Compares addresses: the reference must resolve to the loaded bar itself.
    EXPECT_EQ(tool->processUI.get(), bar);
    EXPECT_TRUE(tool->GetComponent<DragController>()->useDragCollider);
    // After this time the tool is expected to rest at its startPosition from the scene.
    h.AdvanceSeconds(0.6f);
    EXPECT_EQ(tool->transform().localPosition(), (engine::Vector3{0, -3, 0}));
    // Disabling the tool runs its OnCompleteEvent list, whose entry calls SetActive(true) on an
    // object that was loaded inactive. The check below takes Find to return active objects only.
    tool->Disable();
    EXPECT_TRUE(engine::GameObject::Find("Next Step")) << "the completion list started the next step";
}

}  // namespace
