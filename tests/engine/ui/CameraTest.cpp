/*
 * Checks the camera's conversions between screen, viewport, world and rays, and the choice of the
 * main camera. Scenes and touches are simulated through the harness; cameras come from a helper
 * that tags them as main unless told otherwise. Expected points are worked out by hand from the
 * camera's size, aspect and position, so changing one of those in a test changes its numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

Camera& MakeCamera(engine::Scene& s, const std::string& name, Vector3 pos, bool tagged = true) {
    auto& g = s.CreateObject(name);
    if (tagged) g.tag = "MainCamera";
    g.transform().SetPosition(pos);
    return g.AddComponent<Camera>();
}

// Converts the first touch to a world point every frame, as a drag tool does.
struct DragProbe : engine::Component {
    std::vector<Vector3> points;
    void Update() override {
        // Frames without a touch add nothing, so the number of points equals the number of frames
        // with a touch, which the drag test counts on.
        if (engine::Input::touchCount() == 0) return;
        Vector2 p = engine::Input::GetTouch(0).position;
        // z is the distance in front of the camera; with the camera at z = -10, a distance of 10
        // lands on the plane z = 0.
        points.push_back(Camera::main()->ScreenToWorldPoint({p.x, p.y, 10.0f}));
    }
};

TEST(Camera, ScriptedDragMapsToWorldThroughAnOrthographicCamera) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Drag");
    Camera& cam = MakeCamera(s, "Main Camera", {1, -2, -10});
    cam.orthographicSize = 5;
    auto& probe = s.CreateObject("Tool").AddComponent<DragProbe>();

    // 1080 x 1920 portrait: 5 units of half height, 2.8125 of half width.
    struct Row {
        Vector2 screen;
        Vector3 world;
    };
    // 10 units over 1920 pixels are 1/192 unit a pixel. For {270, 1440}: x = 1 + (270 - 540) / 192
    // = -0.40625 and y = -2 + (1440 - 960) / 192 = 0.5.
    const std::vector<Row> path = {
        {{540, 960}, {1, -2, 0}},        {{0, 0}, {-1.8125f, -7, 0}},  {{1080, 1920}, {3.8125f, 3, 0}},
        {{270, 1440}, {-0.40625f, 0.5f, 0}}, {{1080, 0}, {3.8125f, -7, 0}},
    };
    h.touch(0).Down(path[0].screen);
    for (size_t i = 1; i < path.size(); ++i) h.touch(0).MoveTo(path[i].screen);
    h.touch(0).Up();
    ASSERT_EQ(probe.points.size(), path.size() + 1);   // the Ended frame repeats the last point
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        ExpectNear(probe.points[i], path[i].world);
        ExpectNear(cam.WorldToScreenPoint(path[i].world), {path[i].screen.x, path[i].screen.y, 10});
    }
}

TEST(Camera, ConversionsFollowViewportAspectAndPerspective) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Views");
    engine::Screen::SetResolution(1000, 500);
    Camera& cam = MakeCamera(s, "Cam", {0, 0, -10});
    cam.orthographicSize = 2;
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);

    // A viewport on the right half: the screen's right edge is its right edge.
    cam.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    ExpectNear(cam.ScreenToWorldPoint({1000, 250, 10}), {2, 0, 0});
    ExpectNear(cam.ScreenToWorldPoint({750, 500, 10}), {0, 2, 0});
    ExpectNear(cam.WorldToViewportPoint({-2, -2, 5}), {0, 0, 15});

    // Perspective: the visible half height at distance d is d * tan(fov / 2).
    cam.rect = {0, 0, 1, 1};
    cam.orthographic = false;
    cam.fieldOfView = 90;
    ExpectNear(cam.ScreenToWorldPoint({500, 500, 10}), {0, 10, 0});
    // At 90 degrees tan(45) is 1, so the half height equals the distance. At distance 4 and aspect
    // 2 the right edge is at x = 8, and z is -10 + 4 = -6.
    ExpectNear(cam.ScreenToWorldPoint({1000, 250, 4}), {8, 0, -6});
    ExpectNear(cam.WorldToScreenPoint({8, 0, -6}), {1000, 250, 4});
    engine::Ray r = cam.ScreenPointToRay({1000, 500, 0});
    ExpectNear(r.direction, Vector3{2, 1, 1}.normalized());
    // The ray starts on the near plane, not at the camera; {2, 1, 1} is the corner at distance 1,
    // so scaling it by the near distance gives the start.
    ExpectNear(r.origin, Vector3{0, 0, -10} + Vector3{2, 1, 1} * cam.nearClipPlane);

    // An orthographic camera turned about z: rays stay along its forward.
    cam.orthographic = true;
    cam.transform().SetEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the camera's right is the world's up, so the right edge, 2 * 2 = 4
    // units out, lies at y = 4.
    ExpectNear(cam.ScreenToWorldPoint({1000, 250, 10}), {0, 4, 0});
    ExpectNear(cam.ScreenPointToRay({0, 0, 0}).direction, {0, 0, 1});
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraInSceneOrder) {
    struct Case {
        const char* what;
        std::function<void(Camera& a, Camera& b, Camera& c)> change;
        const char* want;   // nullptr: no main camera
    };
    const std::vector<Case> cases = {
        {"both tagged: scene order", [](Camera&, Camera&, Camera&) {}, "A"},
        {"first disabled", [](Camera& a, Camera&, Camera&) { a.SetEnabled(false); }, "B"},
        {"first object inactive", [](Camera& a, Camera&, Camera&) { a.gameObject().SetActive(false); }, "B"},
        {"first untagged", [](Camera& a, Camera&, Camera&) { a.gameObject().tag = "Untagged"; }, "B"},
        {"first enabled again after the second",
         [](Camera& a, Camera&, Camera&) {
             // Off and on again makes A the last one enabled, yet it must still win, since scene
             // order decides.
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         "A"},
        {"first destroyed", [](Camera& a, Camera&, Camera&) { engine::DestroyImmediate(a.gameObject()); }, "B"},
        {"none tagged",
         [](Camera& a, Camera& b, Camera&) {
             a.gameObject().tag = "Untagged";
             b.gameObject().tag = "Untagged";
         },
         nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::Harness h;
        auto& s = h.NewScene("Cams");
        // C comes first in the scene but has no tag, so getting it as the main camera would show
        // that the tag is ignored.
        Camera& c0 = MakeCamera(s, "C", {0, 0, -10}, false);
        Camera& a = MakeCamera(s, "A", {0, 0, -10});
        Camera& b = MakeCamera(s, "B", {0, 0, -10});
        c.change(a, b, c0);
        Camera* m = Camera::main();
        if (!c.want) {
            EXPECT_EQ(m, nullptr);
        } else {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->name(), c.want);
        }
    }

    // A camera of an earlier scene comes first, whenever it was enabled.
    engine::testing::Harness h;
    auto& first = h.NewScene("First");
    auto& second = h.NewScene("Second");
    MakeCamera(second, "Late", {0, 0, -10});
    // Made after Late but in the scene that was added first, so creation order and scene order
    // disagree.
    Camera& early = MakeCamera(first, "Early", {0, 0, -10});
    EXPECT_EQ(Camera::main(), &early);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

}  // namespace
