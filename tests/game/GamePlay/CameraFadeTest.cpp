// Camera zoom tasks, the camera follow and the screen fade.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/FadeController.h"
#include "game/GamePlay/FollowCamera2D.h"

namespace {

using engine::Vector3;

// Quarter-second frames keep the zoom and fade fractions exact.
struct CameraRig : ::testing::Test {
    // Runs the camera zoom, camera follow and screen fade in steps of a quarter second, so
    // positions and alphas can be worked out by hand for a given frame. The zoom and fade tests
    // hold the returned task and check the state right after the call, after each few frames and
    // once the task completes. The camera fixture is shared by the zoom and follow tests, and its
    // members are built in declaration order: harness, scene, camera object, camera.
    engine::testing::Harness h{{.frameStep = 0.25f}};
    engine::Scene& s = h.NewScene("Pool");
    engine::GameObject& camObj = s.CreateObject("Main Camera");
    engine::Camera& cam = camObj.AddComponent<engine::Camera>();

    CameraRig() {
        // The tag must be in place before a test adds CameraResize, which looks for the main
        // camera as it is created.
        camObj.tag = "MainCamera";
        camObj.transform().SetPosition({1, 2, -10});
        cam.orthographicSize = 5;
        h.StepFrame();   // so the first pass of a task sees a whole frame
    }
    Vector3 camPos() const { return camObj.transform().position(); }
};

// ---------------------------------------------------------------- zoom ----

using CameraResizeTest = CameraRig;

// From (1, 2) to (5, -2) in one second, a quarter step moves (1, -1) and takes 0.5 off the size of
// 5. The first step happens inside the call itself, so three more frames reach the target, and the
// task needs one further frame to report completion.
TEST_F(CameraResizeTest, ZoomToMovesLinearlyAndEndsOneFrameAfterTheLastChange) {
    auto& zoom = s.CreateObject("Zoom").AddComponent<CameraResize>();
    auto& focus = s.CreateObject("Focus");
    focus.transform().SetPosition({5, -2, 3});

    engine::Task<> t = zoom.ZoomTo(focus.transform(), 3, 1.0f);
    EXPECT_EQ(camPos(), (Vector3{2, 1, -10})) << "first quarter at once; z stays";
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4.5f);
    h.StepFrames(3);
    EXPECT_EQ(camPos(), (Vector3{5, -2, -10}));
    EXPECT_FLOAT_EQ(cam.orthographicSize, 3.0f);
    EXPECT_FALSE(t.IsCompleted());
    h.StepFrame();
    EXPECT_TRUE(t.IsCompleted());
}

// Home is the pose the camera had when CameraResize was added: (1, 2, -10) with size 5. Neither
// the later move to z -20 nor the two zooms may replace it.
TEST_F(CameraResizeTest, ZoomBackReturnsToTheCreationPoseAfterSeveralZooms) {
    auto& zoom = s.CreateObject("Zoom").AddComponent<CameraResize>();
    auto& a = s.CreateObject("A");
    a.transform().SetPosition({4, 4, 0});
    auto& b = s.CreateObject("B");
    b.transform().SetPosition({-3, 0, 0});
    camObj.transform().SetPosition({0, 0, -20});   // moved after creation: not home

    engine::Task<> first = zoom.ZoomTo(a.transform(), 2, 0.5f);
    h.StepFrames(2);
    engine::Task<> second = zoom.ZoomTo(b.transform(), 1, 0);
    // ZoomTo leaves z alone, so the camera is still at -20 here; ZoomBack is what restores z to
    // -10.
    EXPECT_EQ(camPos(), (Vector3{-3, 0, -20})) << "duration 0 lands in the first pass";
    EXPECT_FALSE(second.IsCompleted());
    h.StepFrame();
    EXPECT_TRUE(second.IsCompleted());

    engine::Task<> back = zoom.ZoomBack(0.5f);
    h.StepFrames(3);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(camPos(), (Vector3{1, 2, -10}));
    EXPECT_FLOAT_EQ(cam.orthographicSize, 5.0f);
}

TEST_F(CameraResizeTest, MissingTargetOrCameraEndsAtOnceAndStoppedTimeHoldsTheZoom) {
    auto& zoom = s.CreateObject("Zoom").AddComponent<CameraResize>();
    auto& focus = s.CreateObject("Focus");
    focus.transform().SetPosition({9, 9, 0});

    engine::Task<> none = zoom.ZoomTo(nullptr, 1, 1);
    EXPECT_TRUE(none.IsCompleted());

    engine::Time::SetTimeScale(0);
    // The frame before the scale change lasted 0.25 s, so this first pass still covers a quarter
    // of the way from (1, 2) to (9, 9), giving (3, 3.75).
    engine::Task<> held = zoom.ZoomTo(focus.transform(), 1, 1);   // the first pass uses the last frame's time
    EXPECT_EQ(camPos(), (Vector3{3, 3.75f, -10}));
    h.StepFrames(4);
    EXPECT_EQ(camPos(), (Vector3{3, 3.75f, -10}));
    EXPECT_FALSE(held.IsCompleted());
    engine::Time::SetTimeScale(1);
    h.StepFrame();
    // One running frame brings the zoom to half way, (5, 5.5), so the time spent stopped was not
    // counted.
    EXPECT_EQ(camPos(), (Vector3{5, 5.5f, -10}));

    // Destroys the camera in the middle of a zoom. The waiting task must notice at its next pass
    // and end without logging an error, and a later ZoomBack must finish at once.
    engine::DestroyImmediate(camObj);
    h.StepFrame();
    EXPECT_TRUE(held.IsCompleted());
    engine::Task<> gone = zoom.ZoomBack(1);
    EXPECT_TRUE(gone.IsCompleted());
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

// The missing camera is reported once, at creation. Later zooms then return a finished task, so a
// caller waiting on one is not left hanging.
TEST(CameraResizeCreation, WithoutAMainCameraCreationFaultsAndZoomsDoNothing) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Pool");
    auto& zoom = s.CreateObject("Zoom").AddComponent<CameraResize>();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1);
    auto& focus = s.CreateObject("Focus");
    engine::Task<> t = zoom.ZoomTo(focus.transform(), 1, 1);
    EXPECT_TRUE(t.IsCompleted());
}

// -------------------------------------------------------------- follow ----

struct FollowTest : CameraRig {
    // The base fixture's constructor has finished by now, so the component is added to a camera
    // that is already tagged and placed at (1, 2, -10).
    FollowCamera2D& follow = camObj.AddComponent<FollowCamera2D>();
    engine::GameObject& tool = s.CreateObject("Tool");
    engine::GameObject& home = s.CreateObject("Home");

    FollowTest() {
        tool.transform().SetPosition({6, 4, 0});
        // The z of 7 differs from the camera's -10 so that a glide home can be told from a follow,
        // which keeps the camera's z.
        home.transform().SetPosition({0, -1, 7});
        follow.initPos = home;
        follow.moveX = follow.moveY = true;
    }
};

// The goal is the tool's position plus the offset, (6, 4) + (1, -1) = (7, 3), and an axis that is
// not followed keeps the camera's own value. With limits (-2, -2) to (5, 3), the point (6, 4) is
// cut to (5, 3).
TEST_F(FollowTest, SetTargetSnapsOnFollowedAxesWithOffsetAndBounds) {
    struct Case {
        bool moveX, moveY, useBounds;
        engine::Vector2 offset, minB, maxB;
        Vector3 expected;
    };
    const Case cases[] = {
        {true, true, false, {1, -1}, {}, {}, {7, 3, -10}},
        {true, false, false, {1, -1}, {}, {}, {7, 2, -10}},   // y stays the camera's
        {true, true, true, {0, 0}, {-2, -2}, {5, 3}, {5, 3, -10}},
        {true, true, true, {0, 0}, {8, 6}, {1, 1}, {8, 6, -10}},   // crossed: the lower limit wins
    };
    for (const Case& c : cases) {
        // Each case starts from the same pose, since an axis that is not followed would otherwise
        // carry over the previous result.
        camObj.transform().SetPosition({1, 2, -10});
        follow.moveX = c.moveX;
        follow.moveY = c.moveY;
        follow.useBounds = c.useBounds;
        follow.offset = c.offset;
        follow.minBounds = c.minB;
        follow.maxBounds = c.maxB;
        follow.SetTarget(tool, true);
        EXPECT_EQ(camPos(), c.expected);
        EXPECT_TRUE(follow.follow);
    }
    camObj.transform().SetPosition({1, 2, -10});
    follow.SetTarget(tool, false);
    EXPECT_EQ(camPos(), (Vector3{1, 2, -10})) << "no snap while following is off";
    // Passing null with follow on clears the target, so the frames below have nothing to move
    // towards.
    follow.SetTarget(nullptr, true);
    EXPECT_EQ(camPos(), (Vector3{1, 2, -10}));
    h.StepFrames(2);
    EXPECT_EQ(camPos(), (Vector3{1, 2, -10})) << "nothing to follow";
}

TEST_F(FollowTest, StraightLineFollowMovesAtCamSpeedAndPausesWhileDisabled) {
    follow.SetTarget(tool, false);
    follow.follow = true;
    h.StepFrames(4);
    EXPECT_EQ(camPos(), (Vector3{1, 2, -10})) << "camSpeed 0 never moves";

    camObj.transform().SetPosition({0, 4, -10});
    follow.camSpeed = 8;   // two units a frame
    h.StepFrame();
    EXPECT_EQ(camPos(), (Vector3{2, 4, -10}));
    follow.SetEnabled(false);
    h.StepFrames(2);
    EXPECT_EQ(camPos(), (Vector3{2, 4, -10}));
    follow.SetEnabled(true);
    // The first two frames go from 2 to 4 to 6; the third must hold the camera there and not step
    // past.
    h.StepFrames(3);
    EXPECT_EQ(camPos(), (Vector3{6, 4, -10})) << "lands on the point when closer than a step";
}

// Setting smoothTime selects the damped move. Twelve frames are three seconds, ten times the
// smoothing time, and the gap must shrink on each of them without x passing 6.
TEST_F(FollowTest, SmoothFollowClosesInWithoutOvershootAndKeepsZ) {
    follow.smoothTime = 0.3f;
    follow.SetTarget(tool, false);
    follow.follow = true;
    float lastGap = 1e9f;
    for (int i = 0; i < 12; ++i) {
        h.StepFrame();
        const Vector3 p = camPos();
        const float gap = (engine::Vector2{6, 4} - engine::Vector2{p.x, p.y}).magnitude();
        EXPECT_LT(gap, lastGap);
        EXPECT_LE(p.x, 6.0f);
        EXPECT_EQ(p.z, -10.0f);
        lastGap = gap;
    }
    EXPECT_LT(lastGap, 0.05f);
    // The damping keeps its speed in this field from frame to frame, so it must have been written
    // during the loop.
    EXPECT_NE(follow._velocity, Vector3{});
}

// The 0.35 s glide needs two frames of 0.25 s. While it runs, a second call is ignored and logs
// nothing, so the count stays at one. SetTarget ends a running glide even with a null target,
// after which BackInitPos may start again; the three log entries are the three glides that really
// began.
TEST_F(FollowTest, BackInitPosGlidesHomeOnceUntilSetTargetStartsAFreshMove) {
    follow.BackInitPos();
    EXPECT_EQ(h.log().Count("Back Init"), 1);
    h.StepFrame();
    follow.BackInitPos();   // the first glide still runs
    EXPECT_EQ(h.log().Count("Back Init"), 1);
    h.StepFrame();
    EXPECT_EQ(camPos(), (Vector3{0, -1, 7})) << "0.35 s, whole frames";
    EXPECT_FALSE(follow.isBackingInit());

    camObj.transform().SetPosition({1, 2, -10});
    follow.BackInitPos();
    h.StepFrame();
    follow.SetTarget(nullptr, true);   // kills the glide mid-way
    const Vector3 stopped = camPos();
    follow.BackInitPos();
    EXPECT_EQ(h.log().Count("Back Init"), 3);
    h.StepFrame();
    EXPECT_NE(camPos(), stopped);
    h.StepFrame();
    EXPECT_EQ(camPos(), (Vector3{0, -1, 7}));
}

// The snap onto the tool comes first, so the camera has a target to drop and a distance to travel.
// Both the glide and the size change are finished after two frames.
TEST_F(FollowTest, FullViewDropsTheTargetGlidesHomeAndResizes) {
    follow.SetTarget(tool, true);
    follow.FullView(8);
    EXPECT_FALSE(follow.target());
    EXPECT_FALSE(follow.follow);
    h.StepFrames(2);
    EXPECT_EQ(camPos(), (Vector3{0, -1, 7}));
    EXPECT_FLOAT_EQ(cam.orthographicSize, 8.0f);
}

// ---------------------------------------------------------------- fade ----

struct FadeTest : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.25f}};
    engine::Scene& s = h.NewScene("Pool");
    FadeController& fade = s.CreateObject("Fade").AddComponent<FadeController>();
    engine::GameObject& overlayObj = s.CreateObject("Overlay");
    engine::Image& overlay = overlayObj.AddComponent<engine::Image>();

    // The overlay starts hidden and transparent with an unusual tint, so the tests can see whether
    // a fade shows the object and whether it leaves the tint alone.
    FadeTest() {
        fade.fadeImage = overlay;
        overlay.color = {0.2f, 0.1f, 0.3f, 0.0f};
        overlayObj.SetActive(false);
        h.StepFrame();
    }
};

TEST_F(FadeTest, FadeInWithANegativeDurationTakesTheDefaultAndStaysOpaque) {
    engine::Task<> t = fade.FadeIn(-1);
    EXPECT_TRUE(overlayObj.activeSelf());
    // Half the alpha after one quarter-second pass means the default duration in use is 0.5 s.
    EXPECT_FLOAT_EQ(overlay.color.a, 0.5f);
    EXPECT_FLOAT_EQ(overlay.color.r, 0.2f);
    EXPECT_FLOAT_EQ(overlay.color.b, 0.3f);
    h.StepFrame();
    EXPECT_FLOAT_EQ(overlay.color.a, 1.0f);
    EXPECT_FALSE(t.IsCompleted());
    h.StepFrame();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(overlayObj.activeSelf());
}

// Over one second each pass takes 0.25 off the alpha, and the first pass runs inside the call, so
// the list begins at 0.75. At 0 the overlay is still active; the next frame hides it, resets the
// whole colour to clear and completes the task.
TEST_F(FadeTest, FadeOutFallsWhileShownThenHidesClear) {
    overlay.color = {0.2f, 0.1f, 0.3f, 1.0f};
    engine::Task<> t = fade.FadeOut(1);
    std::vector<float> alphas{overlay.color.a};
    for (int i = 0; i < 3; ++i) {
        h.StepFrame();
        EXPECT_TRUE(overlayObj.activeSelf());
        alphas.push_back(overlay.color.a);
    }
    // Exact comparison works because quarters have exact float values.
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FLOAT_EQ(overlay.color.r, 0.2f);
    h.StepFrame();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(overlayObj.activeSelf());
    EXPECT_EQ(overlay.color, (engine::Color{0, 0, 0, 0}));
}

// With no image set, both fades return finished tasks, and the transition must also pass without
// touching the overlay object that is still in the scene.
TEST_F(FadeTest, WithoutAnOverlayEveryFadeEndsAtOnce) {
    fade.fadeImage = nullptr;
    engine::Task<> in = fade.FadeIn(1);
    engine::Task<> out = fade.FadeOut(1);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_TRUE(out.IsCompleted());
    fade.StartTransitionDelay();
    h.StepFrames(2);
    EXPECT_FALSE(overlayObj.activeSelf());
}

// The call clears the colour, including the white it had, and takes no fade step yet. From then on
// alpha changes by 0.1 a frame: four frames up to 0.4, then three down to 0.1, and the eighth
// frame hides the overlay.
TEST_F(FadeTest, TransitionDelayDimsToFortyPercentAndBack) {
    overlay.color = {1, 1, 1, 1};
    fade.StartTransitionDelay();
    EXPECT_TRUE(overlayObj.activeSelf());
    EXPECT_EQ(overlay.color, (engine::Color{0, 0, 0, 0}));
    std::vector<float> alphas;
    for (int i = 0; i < 7; ++i) {
        h.StepFrame();
        alphas.push_back(overlay.color.a);
    }
    const std::vector<float> rise{0.1f, 0.2f, 0.3f, 0.4f};
    for (size_t i = 0; i < rise.size(); ++i) EXPECT_FLOAT_EQ(alphas[i], rise[i]) << i;
    const std::vector<float> fall{0.3f, 0.2f, 0.1f};
    // The fall begins at index 4, right after the four rising values, so the peak of 0.4 lasts a
    // single frame.
    for (size_t i = 0; i < fall.size(); ++i) EXPECT_FLOAT_EQ(alphas[4 + i], fall[i]) << i;
    EXPECT_TRUE(overlayObj.activeSelf());
    h.StepFrame();
    EXPECT_FALSE(overlayObj.activeSelf());
}

// A newer controller takes over the static Instance as soon as it is added, so code going through
// Instance reaches the one created last.
TEST(FadeInstance, TheLatestControllerIsTheInstance) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Pool");
    auto& a = s.CreateObject("A").AddComponent<FadeController>();
    EXPECT_EQ(FadeController::Instance.get(), &a);
    auto& b = s.CreateObject("B").AddComponent<FadeController>();
    EXPECT_EQ(FadeController::Instance.get(), &b);
}

}  // namespace
