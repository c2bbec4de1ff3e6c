/*
 * Checks that pointer events reach scene objects with 2D colliders through a Physics2DRaycaster on
 * the camera. The fixture builds a camera, raycaster and event system; Box adds colliders, and
 * PointerStep on an object records the events it receives. Touches are given in pixels, so
 * ScreenOf turns world points into pixels on the way in and PointerStep::World turns them back on
 * the way out.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Physics2DRaycaster.h"

namespace {

using namespace uitest;

// A pointer step: takes pointer events on its own object and converts the
// pointer to world points with the main camera.
struct PointerStep : engine::Component {
    std::vector<std::string> events;
    std::vector<Vector3> dragPoints;
    engine::RaycastResult press;
    // Needs a main camera in the scene, which SetUp provides.
    Vector3 World(const engine::PointerEventData& e) const {
        engine::Camera* cam = engine::Camera::main();
        // ScreenToWorldPoint takes z as the distance from the camera. Using the object's own
        // distance, 10 for a camera at z = -10 and an object at z = 0, returns a point in the
        // object's plane.
        float depth = std::fabs(cam->transform().position().z - transform().position().z);
        return cam->ScreenToWorldPoint({e.position.x, e.position.y, depth});
    }
    void OnPointerDown(engine::PointerEventData& e) override {
        events.push_back("down");
        // Keeps the raycast result of the press so the test can check the object, point and
        // distance that were hit.
        press = e.pointerCurrentRaycast;
    }
    void OnDrag(engine::PointerEventData& e) override {
        events.push_back("drag");
        dragPoints.push_back(World(e));
    }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
};

struct PhysicsPointerTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene* s = nullptr;
    engine::Camera* cam = nullptr;
    void SetUp() override {
        s = &h.NewScene("Room");
        auto& camObj = s->CreateObject("Main Camera");
        camObj.tag = "MainCamera";
        camObj.transform().SetPosition({0, 0, -10});
        cam = &camObj.AddComponent<engine::Camera>();
        camObj.AddComponent<engine::Physics2DRaycaster>();
        MakeEventSystem(*s);
    }
    // Position and size are in world units, also under a parent: Fur is made at (1, 2, 0) below
    // Cat at (1, 2, 0) and still covers the same spot.
    engine::GameObject& Box(const std::string& name, Vector3 pos, Vector2 size = {2, 2},
                            engine::Transform* parent = nullptr) {
        auto& g = s->CreateObject(name, parent);
        g.transform().SetPosition(pos);
        g.AddComponent<engine::BoxCollider2D>().size = size;
        return g;
    }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 p = cam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_F(PhysicsPointerTest, PressDragAndReleaseReachTheObjectUnderThePointer) {
    auto& cat = Box("Cat", {1, 2, 0});
    auto& step = cat.AddComponent<PointerStep>();
    Vector2 start = ScreenOf({1, 2, 0});
    // The view is 10 units high on 1920 pixels, or 192 pixels per unit: 540 + 1 * 192 = 732 and
    // 960 + 2 * 192 = 1344.
    EXPECT_NEAR(start.x, 732, 1e-3f);
    EXPECT_NEAR(start.y, 1344, 1e-3f);

    // 54 pixels are 0.28125 world units on this screen.
    h.touch(0).Down(start).MoveTo(start + Vector2{54, 0}, 3).Up();
    EXPECT_EQ(step.events, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
    EXPECT_EQ(step.press.gameObject.get(), &cat);
    EXPECT_NEAR(step.press.worldPosition.x, 1, 1e-4f);
    EXPECT_NEAR(step.press.worldPosition.y, 2, 1e-4f);
    EXPECT_NEAR(step.press.distance, 10, 1e-4f);
    // Each of the 3 moves is 18 pixels, and 18 / 192 = 0.09375 units, counted from x = 1.
    const std::vector<float> xs = {1.09375f, 1.1875f, 1.28125f};
    ASSERT_EQ(step.dragPoints.size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(step.dragPoints[i].x, xs[i], 1e-4f);
        EXPECT_NEAR(step.dragPoints[i].y, 2, 1e-4f);
        EXPECT_NEAR(step.dragPoints[i].z, 0, 1e-4f);
    }

    // Off the collider nothing happens.
    step.events.clear();
    // Cat's box spans x from 0 to 2, so a press at x = 3 misses it. Sliding onto the box
    // afterwards sends it nothing, as the press began elsewhere.
    h.touch(0).Down(ScreenOf({3, 2, 0})).MoveTo(start, 2).Up();
    EXPECT_TRUE(step.events.empty());

    // A collider on a child hands the events to the parent's step.
    cat.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    Box("Fur", {1, 2, 0}, {1, 1}, &cat.transform());
    h.touch(0).Down(start).Up();
    EXPECT_EQ(step.events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PhysicsPointerTest, NearestObjectFirstAndUIAboveThemAll) {
    auto& far = Box("Far", {0, 0, 0}, {4, 4});
    auto& near = Box("Near", {0, 0, -1}, {4, 4});
    auto& farStep = far.AddComponent<PointerStep>();
    auto& nearStep = near.AddComponent<PointerStep>();
    // Both boxes cover the same pixels, so depth alone decides: Near is 9 units from the camera
    // and Far is 10.
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(nearStep.events, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(farStep.events.empty());
    auto* es = engine::EventSystem::current();
    h.touch(0).Down({540, 960});
    EXPECT_FALSE(es->IsPointerOverGameObject());   // scene objects are not UI
    h.touch(0).Up();

    // The canvas is added only now, so that the checks above ran without any UI in the way.
    auto& canvas = MakeCanvas(*s);
    auto& button = MakeButton(canvas.transform(), "Pause", {});
    ClickCounter clicks;
    clicks.Hook(button);
    nearStep.events.clear();
    h.touch(0).Down({540, 960});
    // The touch is still held here; the button covers the screen centre and takes the press before
    // either box.
    EXPECT_TRUE(es->IsPointerOverGameObject());
    h.touch(0).Up();
    EXPECT_EQ(clicks.clicks, 1);
    EXPECT_TRUE(nearStep.events.empty());
    // Beside the button the object is reached again.
    h.touch(0).Tap({540, 1100});
    // The button ends at y = 960 + 50 = 1010, so y = 1100 is clear of it. That is 140 pixels,
    // about 0.73 units, above the centre and still inside the box.
    EXPECT_EQ(nearStep.events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
