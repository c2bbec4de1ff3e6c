// The seam step and the window hammer written as scene data: lists of
// references and the completion list come through the registered names.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/data/SceneFile.h"
#include "game/Sofa/CutSofaManager.h"
#include "game/Sofa/Sofa_Algae.h"
#include "game/Sofa/Sofa_AlgaeBrush.h"
#include "game/Sofa/Sofa_Cut.h"
#include "game/Window/Window_FramHammer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// References go by "id" while the test looks objects up by "name", so the two must not be mixed up
// when the scene is edited. An object may refer to one listed after it: "seams" names seam1, seam2
// and next before they appear, so the loader cannot bind a reference as soon as it reads it. The
// bar, the brush, the bubbles, the marker and the next step all start inactive.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"id": "bar", "name": "Bar", "active": false, "components": [{"type": "ProcessStepUI"}]},
    {"id": "seams", "name": "Seams",
     "components": [{"type": "CutSofaManager", "processUI": {"ref": "bar", "component": "ProcessStepUI"},
                     "cuts": [{"ref": "seam1", "component": "Sofa_Cut"}, {"ref": "seam2", "component": "Sofa_Cut"}],
                     "onCompleteEvent": [{"target": {"ref": "next"}, "method": "SetActive", "arg": true}]}]},
    {"id": "machine", "name": "Machine", "components": [{"type": "Sofa_SwingMatchine"}]},
    {"id": "seam1", "name": "Seam 1", "transform": {"position": [-2, 0, 0]},
     "components": [{"type": "BoxCollider2D"}, {"type": "LineRenderer"},
                    {"type": "Sofa_Cut", "manager": {"ref": "seams", "component": "CutSofaManager"},
                     "_collider": {"ref": "seam1", "component": "BoxCollider2D"},
                     "lineRenderer": {"ref": "seam1", "component": "LineRenderer"},
                     "_matchine": {"ref": "machine", "component": "Sofa_SwingMatchine"},
                     "AnimationTime": 0.5, "lineCountRequest": 10}]},
    {"id": "seam2", "name": "Seam 2", "transform": {"position": [2, 0, 0]},
     "components": [{"type": "BoxCollider2D"}, {"type": "LineRenderer"},
                    {"type": "Sofa_Cut", "manager": {"ref": "seams", "component": "CutSofaManager"},
                     "_collider": {"ref": "seam2", "component": "BoxCollider2D"},
                     "lineRenderer": {"ref": "seam2", "component": "LineRenderer"},
                     "_matchine": {"ref": "machine", "component": "Sofa_SwingMatchine"},
                     "AnimationTime": 0.5, "lineCountRequest": 10}]},
    {"id": "spot", "name": "Spot", "tag": "Stain2",
     "components": [{"type": "Sofa_Algae", "bubbles": {"ref": "bubbles", "component": "SpriteRenderer"}}],
     "children": [{"id": "bubbles", "name": "Bubbles", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
    {"id": "brush", "name": "Brush", "active": false,
     "components": [{"type": "Sofa_AlgaeBrush", "fadeStep": 0.5,
                     "allAlgaes": [{"ref": "spot", "component": "Sofa_Algae"}]}]},
    {"id": "board", "name": "Board", "children": [{"id": "marker", "name": "Marker", "tag": "hitPoint", "active": false}]},
    {"id": "hammer", "name": "Hammer",
     "components": [{"type": "Window_FramHammer", "targetPoints": [{"ref": "board", "component": "Transform"}]}]},
    {"id": "next", "name": "Next Step", "active": false}
  ]
})";

TEST(BrushSceneDataTest, TheSeamStepLoadsAndHandsOverToTheNextStep) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Sofa");
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "scenes/Sofa.json");
    // totalPoints is not in the JSON: the hammer works it out from its target list. One frame runs
    // so that the components have started before their fields are read.
    h.StepFrame();

    engine::GameObject* brushObject = nullptr;
    // The brush is inactive in the data, so it is picked from the scene's own object list and not
    // through GameObject::Find.
    for (auto& o : s.objects())
        if (o->name == "Brush") brushObject = o.get();
    ASSERT_TRUE(brushObject);
    auto* brush = brushObject->GetComponent<Sofa_AlgaeBrush>();
    ASSERT_EQ(brush->allAlgaes.size(), 1u);
    EXPECT_TRUE(brush->allAlgaes[0]->bubbles);
    EXPECT_FLOAT_EQ(brush->fadeStep, 0.5f);
    auto* hammer = engine::GameObject::Find("Hammer")->GetComponent<Window_FramHammer>();
    EXPECT_EQ(hammer->totalPoints, 1);
    auto* tally = engine::GameObject::Find("Seams")->GetComponent<CutSofaManager>();
    ASSERT_EQ(tally->cuts.size(), 2u);
    EXPECT_FLOAT_EQ(tally->cuts[1]->AnimationTime, 0.5f);

    // Turns a world position into the screen pixel a touch needs. Depth is dropped, as the camera
    // is orthographic.
    auto px = [](Vector3 w) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(w);
        return Vector2{p.x, p.y};
    };
    tally->EnterStep();
    // The two x values are the seams' own positions in the data, so each stroke begins on its
    // seam's collider.
    for (float x : {-2.0f, 2.0f}) {
        h.touch(0).Down(px({x, 0, 0}));
        // Ten moves give ten points, just the lineCountRequest of 10; the touch down adds none.
        // The steps are at least 0.1 units long, far enough apart for each to be kept.
        for (int i = 1; i <= 10; ++i) h.touch(0).MoveTo(px({x + 0.1f * static_cast<float>(i), 0.2f, 0}));
        h.touch(0).Up();
        // Longer than the AnimationTime of 0.5 s, so the first seam is finished and the shared
        // machine is free before the second stroke.
        h.AdvanceSeconds(0.6f);
    }
    EXPECT_EQ(h.log().Count("Here"), 2);
    // This check relies on Find passing over inactive objects: Next Step starts inactive, so
    // finding it means that SetActive(true) from the onCompleteEvent entry reached it.
    EXPECT_TRUE(engine::GameObject::Find("Next Step")) << "the completion list started the next step";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
