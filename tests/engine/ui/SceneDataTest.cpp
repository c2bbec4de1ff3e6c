/*
 * Loads a complete menu from JSON and checks that it works like one built in code: fields are
 * read, references are connected, the layout is right, and a tap on the button calls a method on
 * another object. TestUiCounter is the receiving end, reached through its reflected name.
 */
#include "UiFixture.h"
#include "engine/core/Reflect.h"
#include "engine/data/SceneFile.h"

namespace {

using namespace uitest;

struct TestUiCounter : engine::Component {
    int total = 0;
    void Add(int n) { total += n; }
    // The scene's onClick entry finds Add by this string, so the name here and the one in the JSON
    // must agree.
    static void Reflect(engine::TypeInfo<TestUiCounter>& t) {
        t.Base<engine::Component>();
        t.Method("Add", &TestUiCounter::Add);
    }
};
// The registered name is what the JSON uses under "type" and "component".
ENGINE_REGISTER_TYPE(TestUiCounter, "TestUiCounter")

// A camera canvas with a button in its bottom-right corner, wired to a counter.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "Physics2DRaycaster"}]},
    {"id": "events", "components": [{"type": "EventSystem", "pixelDragThreshold": 20}]},
    {"id": "canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 10,
         "worldCamera": {"ref": "cam", "component": "Camera"}},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
        {"type": "GraphicRaycaster"}],
     "children": [
        {"id": "play", "components": [
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
             "anchoredPosition": [-40, 60], "sizeDelta": [300, 120]},
            {"type": "Image", "color": [1, 0, 0, 1], "imageType": "Filled", "fillAmount": 0.5},
            {"type": "Button", "onClick": [
                {"target": {"ref": "counter"}, "component": "TestUiCounter", "method": "Add", "arg": 2}]}]}]},
    {"id": "counter", "components": [{"type": "TestUiCounter"}]}
  ]
})";

TEST(UiSceneData, AButtonLoadedFromSceneDataTakesItsClick) {
    engine::testing::Harness h;
    auto& s = h.NewScene("Menu");
    // The button refers to "counter", which stands later in the object list, so loading has to
    // connect references to objects that come after their first mention.
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "menu");
    auto* counter = engine::FindObjectOfType<TestUiCounter>();
    ASSERT_NE(counter, nullptr);
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->pixelDragThreshold, 20);
    auto* image = engine::FindObjectOfType<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    EXPECT_EQ(image->color, engine::Color::red());

    // Pixels 740...1040 across and 60...180 up, on the camera's plane.
    auto& cam = *engine::Camera::main();
    // The right edge is 1080 - 40 = 1040 and the left 1040 - 300 = 740; the bottom is 60 and the
    // top 60 + 120 = 180. The corners lie in world space on a camera canvas, so they are projected
    // before comparing.
    auto corners = image->rectTransform().GetWorldCorners();
    Vector3 lo = cam.WorldToScreenPoint(corners[0]), hi = cam.WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lo.x, 740, 1e-2f);
    EXPECT_NEAR(lo.y, 60, 1e-2f);
    EXPECT_NEAR(hi.x, 1040, 1e-2f);
    EXPECT_NEAR(hi.y, 180, 1e-2f);

    h.touch(0).Tap({890, 120});
    h.touch(0).Tap({700, 120});
    // The first tap hits the button's centre and adds the argument 2. The second is 40 pixels left
    // of the button and adds nothing.
    EXPECT_EQ(counter->total, 2);
}

}  // namespace
