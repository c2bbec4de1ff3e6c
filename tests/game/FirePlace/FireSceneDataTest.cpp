// The fireplace steps written as scene data: each is created by its
// registered name with its fields, records and callback lists.
#include <gtest/gtest.h>

#include "FireRig.h"
#include "engine/core/Assets.h"
#include "engine/data/SceneFile.h"
#include "game/FirePlace/BugKillerWork.h"
#include "game/FirePlace/CementWork.h"
#include "game/FirePlace/CockroachAnim.h"
#include "game/FirePlace/DragAbleTrash.h"
#include "game/FirePlace/DustRemoverWork.h"
#include "game/FirePlace/FireScrapperWork.h"
#include "game/FirePlace/PaintWork.h"
#include "game/FirePlace/TrashWork.h"
#include "game/FirePlace/WebRemoverWork.h"

namespace {

// Describes a small fireplace scene as JSON, which the test below loads into an empty scene and
// then reads back field by field. Objects are tied together by id: a ref may name just an object,
// or an object and one of its components. The step components come before the "bug" and "piece"
// objects they point at, so the load has to cope with references to objects listed later. Numbers,
// booleans, vectors, lists, nested records and a callback entry are covered together.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"id": "crack", "name": "Crack", "components": [{"type": "SpriteRenderer"}]},
    {"id": "wet", "name": "Wet", "components": [{"type": "SpriteRenderer"}]},
    {"id": "p0", "name": "P0", "transform": {"position": [0, 0, 0]}},
    {"id": "p1", "name": "P1", "transform": {"position": [1, 0, 0]}},
    {"id": "next", "name": "Next Step", "active": false},
    {"id": "steps", "name": "Steps",
     "components": [
       {"type": "WebRemoverWork", "cleanDistance": 0.7, "AllBones": [{"ref": "p0"}],
        "OnComp": [{"target": {"ref": "next"}, "method": "SetActive", "arg": true}]},
       {"type": "DustRemoverWork", "cleanSpeed": 0.25, "dustLayer": 256,
        "dirtSprite": {"ref": "crack", "component": "SpriteRenderer"}},
       {"type": "FireScrapperWork", "fungusList": [{"ref": "crack", "component": "SpriteRenderer"}],
        "swingAmount": 12},
       {"type": "BugKillerWork", "AllBugs": [{"ref": "bug", "component": "CockroachAnim"}], "killDistance": 1.5},
       {"type": "CementWork", "dryDelay": 0.75,
        "AllCements": [{"breakSp": {"ref": "crack", "component": "SpriteRenderer"},
                        "wetSp": {"ref": "wet", "component": "SpriteRenderer"}}]},
       {"type": "PaintWork", "fadeTime": 0.5,
        "AllCements": [{"wetSp": {"ref": "wet", "component": "SpriteRenderer"}, "isCover": false}]},
       {"type": "TrashWork", "posIn": [1, 2, 0], "posOut": [7, 2, 0], "offsetY": 0.3,
        "draggableTrash": [{"ref": "piece", "component": "DragAbleTrash"}]}
     ]},
    {"id": "bug", "name": "Cockroach", "active": false,
     "components": [{"type": "CockroachAnim", "Hori": true, "AllPoints": [{"ref": "p0"}, {"ref": "p1"}],
                     "Bug": {"ref": "p0"}, "moveSpeed": 2}]},
    {"id": "piece", "name": "Piece", "components": [{"type": "BoxCollider2D"}, {"type": "DragAbleTrash"}]}
  ]
})";

TEST(FireSceneDataTest, StepsLoadWithTheirFields) {
    // The harness has to exist before the scene, which it creates and which the loader fills.
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("FirePlace");
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "scenes/FirePlace.json");
    engine::GameObject& steps = *engine::GameObject::Find("Steps");

    auto* web = steps.GetComponent<WebRemoverWork>();
    ASSERT_TRUE(web);
    EXPECT_FLOAT_EQ(web->cleanDistance, 0.7f);
    // The JSON gives no boneFlyTime for this component, so the value seen here comes from the
    // class itself and shows that loading leaves unnamed fields alone.
    EXPECT_FLOAT_EQ(web->boneFlyTime, 0.4f) << "defaults stay";
    ASSERT_EQ(web->AllBones.size(), 1u);
    // "Next Step" is written as inactive, so finding it active after this call shows that the
    // OnComp entry was bound to SetActive with its argument true.
    web->OnComp.Invoke();
    EXPECT_TRUE(engine::GameObject::Find("Next Step")->activeSelf());

    EXPECT_EQ(steps.GetComponent<DustRemoverWork>()->dustLayer, 256);
    EXPECT_FLOAT_EQ(steps.GetComponent<DustRemoverWork>()->cleanSpeed, 0.25f);
    EXPECT_EQ(steps.GetComponent<FireScrapperWork>()->fungusList.size(), 1u);
    EXPECT_FLOAT_EQ(steps.GetComponent<FireScrapperWork>()->swingAmount, 12.0f);
    auto* bugs = steps.GetComponent<BugKillerWork>();
    // ASSERT stops the test on a wrong size, so the indexing that follows cannot run past the end
    // of the list.
    ASSERT_EQ(bugs->AllBugs.size(), 1u);
    EXPECT_TRUE(bugs->AllBugs[0]->Hori);
    EXPECT_EQ(bugs->AllBugs[0]->AllPoints.size(), 2u);

    auto* cement = steps.GetComponent<CementWork>();
    ASSERT_EQ(cement->AllCements.size(), 1u);
    EXPECT_EQ(cement->AllCements[0].breakSp.get(), engine::GameObject::Find("Crack")->GetComponent<engine::SpriteRenderer>());
    EXPECT_FLOAT_EQ(cement->dryDelay, 0.75f);
    auto* paint = steps.GetComponent<PaintWork>();
    ASSERT_EQ(paint->AllCements.size(), 1u);
    EXPECT_EQ(paint->AllCements[0].wetSp.get(), cement->AllCements[0].wetSp.get()) << "records share the sprites";
    // The paint record names wetSp and isCover but no breakSp, so that reference must stay empty
    // instead of picking up the cement record's sprite.
    EXPECT_FALSE(paint->AllCements[0].breakSp);

    auto* trash = steps.GetComponent<TrashWork>();
    EXPECT_EQ(trash->posOut, (engine::Vector3{7, 2, 0}));
    EXPECT_FLOAT_EQ(trash->offsetY, 0.3f);
    ASSERT_EQ(trash->draggableTrash.size(), 1u);
    // The JSON sets no col field. "piece" lists its BoxCollider2D ahead of DragAbleTrash, so the
    // collider is already there when the component looks for it.
    EXPECT_TRUE(trash->draggableTrash[0]->col) << "its own collider, taken when created";
}

}  // namespace
