/*
 * Checks where RectTransforms end up on the screen, first on an overlay canvas, then under the
 * CanvasScaler's match modes, then on a canvas placed in front of a camera. Rectangles are
 * compared through GetWorldCorners, which on an overlay canvas gives screen pixels. The last two
 * tests also tap inside and outside a button, so that drawing position and hit area are held to
 * the same numbers.
 */
#include <cmath>

#include "UiFixture.h"

namespace {

using namespace uitest;
using engine::RectTransform;

// Two opposite corners describe the whole rectangle: c[0] is bottom left and c[2] is top right.
void ExpectRect(const RectTransform& rt, float x0, float y0, float x1, float y1, float eps = 1e-3f) {
    auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, x0, eps);
    EXPECT_NEAR(c[0].y, y0, eps);
    EXPECT_NEAR(c[2].x, x1, eps);
    EXPECT_NEAR(c[2].y, y1, eps);
}

TEST(Layout, ChildrenFollowTheirParentAndKeepTransformMoves) {
    engine::testing::Harness h;
    auto& s = h.NewScene("UI");
    auto& canvas = MakeCanvas(s);
    auto& panel = MakeRect(canvas.transform(), "Panel", {0.5f, 0.5f}, {}, {});
    // With anchors stretched over the parent, the size delta is added to the parent's size: 1080 -
    // 100 = 980 wide and 1920 - 200 = 1720 high, centred.
    panel.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {});   // 50 and 100 pixel margins
    ExpectRect(panel, 50, 100, 1030, 1820);

    auto& corner = MakeRect(panel.transform(), "Corner", {1, 1}, {}, {100, 50});
    // Anchor and pivot are both the top right corner, so that corner lies at (1030 - 10, 1820 -
    // 10) = (1020, 1810), and the 100 x 50 size extends left and down from it.
    corner.Set({1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10});
    ExpectRect(corner, 920, 1760, 1020, 1810);

    // The parent narrows: the child stays by its corner at once.
    panel.SetSizeDelta({-300, -200});
    // No frame is stepped here: the new width of 780 must show at once. The panel's right edge is
    // now 930, so the child's is 920.
    ExpectRect(panel, 150, 100, 930, 1820);
    ExpectRect(corner, 820, 1760, 920, 1810);

    // A move of the Transform (as a tween makes) is the new anchored position.
    corner.transform().SetPosition(corner.transform().position() + Vector3{-5, 7, 0});
    // The canvas scale is 1, so the world move adds directly: (-10, -10) + (-5, 7).
    EXPECT_EQ(corner.anchoredPosition(), (Vector2{-15, -3}));
    panel.SetSizeDelta({-100, -200});
    ExpectRect(corner, 915, 1767, 1015, 1817);

    // Reparenting keeps the element where it is.
    auto& other = MakeRect(canvas.transform(), "Other", {0, 0}, {100, 100}, {50, 50});
    auto before = corner.GetWorldCorners();
    corner.transform().SetParent(other.transform());
    auto after = corner.GetWorldCorners();
    EXPECT_NEAR(after[0].x, before[0].x, 1e-3f);
    EXPECT_NEAR(after[0].y, before[0].y, 1e-3f);
    // Other is 50 x 50 around (100, 100), so its top right corner, to which the child is anchored,
    // is (125, 125). The anchored position becomes (890, 1692) to keep the child in place.
    EXPECT_EQ(corner.anchoredPosition(), (Vector2{1015, 1817} - Vector2{125, 125}));

    // A new screen size reaches the layout on the next frame.
    engine::Screen::SetResolution(540, 960);
    h.StepFrame();
    // 540 / 1080 = 0.5, and the panel's margins shrink with it to 25 and 50 pixels.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    ExpectRect(panel, 25, 50, 515, 910);
}

TEST(Layout, CanvasScalerFitsALayoutAuthoredFor1080x1920) {
    struct Case {
        int w, h;
        engine::ScreenMatchMode mode;
        float match;
        float x0, y0, x1, y1;   // the button's screen rectangle
    };
    using M = engine::ScreenMatchMode;
    // At scale k the button spans w - 220k to w - 20k across and h - 120k to h - 20k up. For 1080
    // x 2400 the width ratio is 1 and the height ratio 1.25. Match 0 takes the first and match 1
    // the second, while 0.5 takes their geometric mean, about 1.118. Expand uses the smaller ratio
    // and Shrink the larger.
    const std::vector<Case> cases = {
        {1080, 1920, M::MatchWidthOrHeight, 0, 860, 1800, 1060, 1900},
        {540, 960, M::MatchWidthOrHeight, 0, 430, 900, 530, 950},
        {1440, 2560, M::MatchWidthOrHeight, 0, 1146.667f, 2400, 1413.333f, 2533.333f},
        {1080, 2400, M::MatchWidthOrHeight, 0, 860, 2280, 1060, 2380},
        {1080, 2400, M::MatchWidthOrHeight, 1, 805, 2250, 1055, 2375},
        {1080, 2400, M::MatchWidthOrHeight, 0.5f, 834.0325f, 2265.836f, 1057.639f, 2377.639f},
        {1080, 2400, M::Expand, 0, 860, 2280, 1060, 2380},
        {1080, 2400, M::Shrink, 0, 805, 2250, 1055, 2375},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        engine::testing::Harness h;
        auto& s = h.NewScene("UI");
        engine::Screen::SetResolution(c.w, c.h);
        MakeEventSystem(s);
        auto& canvas = MakeCanvas(s);
        auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // Applies the changed scaler settings now, since no frame has been stepped since they were
        // set.
        engine::Canvas::ForceUpdateCanvases();
        auto& button = MakeButton(canvas.transform(), "Close", {});
        auto& rt = *button.GetComponent<RectTransform>();
        rt.Set({1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20});
        ExpectRect(rt, c.x0, c.y0, c.x1, c.y1);

        ClickCounter clicks;
        clicks.Hook(button);
        h.touch(0).Tap({(c.x0 + c.x1) * 0.5f, (c.y0 + c.y1) * 0.5f});
        // Two pixels outside the bottom left corner must miss, so the count stays at 1.
        h.touch(0).Tap({c.x0 - 2, c.y0 - 2});
        EXPECT_EQ(clicks.clicks, 1);
    }
}

TEST(Layout, CameraCanvasFollowsItsCameraAndTakesClicksThroughIt) {
    engine::testing::Harness h;
    auto& s = h.NewScene("UI");
    auto& camObj = s.CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<engine::Camera>();
    MakeEventSystem(s);
    auto& canvas = MakeCanvas(s);
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = cam;
    // The camera is at z = -10, so a plane distance of 10 puts the canvas at z = 0.
    canvas.planeDistance = 10;
    engine::Canvas::ForceUpdateCanvases();
    auto& button = MakeButton(canvas.transform(), "Play", {270, 0});
    ClickCounter clicks;
    clicks.Hook(button);

    // 1920 canvas units fill the camera's 10 world units of height.
    auto* rt = button.GetComponent<RectTransform>();
    Vector3 centre = rt->transform().position();
    EXPECT_NEAR(centre.x, 270.0f * 10.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
    Vector3 onScreen = cam.WorldToScreenPoint(centre);
    // 270 units right of the centre is 540 + 270 = 810 pixels, because the canvas scale is 1 on
    // this screen.
    EXPECT_NEAR(onScreen.x, 810, 1e-2f);
    EXPECT_NEAR(onScreen.y, 960, 1e-2f);

    camObj.transform().SetPosition({2, 1, -10});
    // The canvas catches up with the moved camera during the frame, so the button keeps its screen
    // position while its world position changes.
    h.StepFrame();
    onScreen = cam.WorldToScreenPoint(rt->transform().position());
    EXPECT_NEAR(onScreen.x, 810, 1e-2f);
    EXPECT_NEAR(onScreen.y, 960, 1e-2f);

    h.touch(0).Tap({810, 960});
    // This tap is 270 pixels left of the button's centre, well beyond its half width of 100.
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(clicks.clicks, 1);
}

}  // namespace
