/*
 * Feeds scripted fingers, a scripted mouse and raw feed events into the static Input, then checks
 * the touches, buttons and keys that a frame reports. InputProbe stores a Seen on every Update, so
 * a whole gesture can be compared frame by frame; other tests read Input directly after a step.
 * Raw feed calls become visible at the next h.StepFrame(), whereas the harness's touch calls step
 * frames themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// What one frame's Update saw.
struct Seen {
    int count = 0;
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position, delta;
    int tapCount = 0;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vector2 mouse;
};

struct InputProbe : engine::Component {
    std::vector<Seen> frames;
    void Update() override {
        Seen s;
        s.count = Input::touchCount();
        // GetTouch throws std::out_of_range for a missing index, so a frame without touches keeps
        // the defaults, such as fingerId -1.
        if (s.count > 0) {
            auto t = Input::GetTouch(0);
            s.fingerId = t.fingerId;
            s.phase = t.phase;
            s.position = t.position;
            s.delta = t.deltaPosition;
            s.tapCount = t.tapCount;
        }
        s.mouseDown = Input::GetMouseButtonDown(0);
        s.mouseHeld = Input::GetMouseButton(0);
        s.mouseUp = Input::GetMouseButtonUp(0);
        Vector3 m = Input::mousePosition();
        s.mouse = {m.x, m.y};
        frames.push_back(s);
    }
    using Vector3 = engine::Vector3;
};

struct InputTest : ::testing::Test {
    engine::testing::Harness h;
    InputProbe* probe = nullptr;
    void SetUp() override {
        auto& s = h.NewScene("Input");
        probe = &s.CreateObject("Probe").AddComponent<InputProbe>();
        // The probe also records this settling frame. Clearing the list afterwards makes frames[0]
        // the first frame of the test body.
        h.StepFrame();
        probe->frames.clear();
    }
};

TEST_F(InputTest, ScriptedTouchShowsEachPhaseOnItsFrame) {
    // Down takes 1 frame, MoveTo 3, Hold 2 and Up 1, and the extra StepFrame shows the state after
    // the gesture: 8 frames for the 8 rows below. The 30 pixel move in 3 steps gives a delta of 10
    // per frame.
    h.touch(0).Down({100, 100}).MoveTo({130, 100}, 3).Hold(2).Up();
    h.StepFrame();

    struct Row {
        int count;
        TouchPhase phase;
        Vector2 pos, delta;
        bool down, held, up;
    };
    // On the Ended frame the touch still counts as 1 while the button is already up. The touch
    // disappears one frame later.
    const std::vector<Row> want = {
        {1, TouchPhase::Began, {100, 100}, {0, 0}, true, true, false},
        {1, TouchPhase::Moved, {110, 100}, {10, 0}, false, true, false},
        {1, TouchPhase::Moved, {120, 100}, {10, 0}, false, true, false},
        {1, TouchPhase::Moved, {130, 100}, {10, 0}, false, true, false},
        {1, TouchPhase::Stationary, {130, 100}, {0, 0}, false, true, false},
        {1, TouchPhase::Stationary, {130, 100}, {0, 0}, false, true, false},
        {1, TouchPhase::Ended, {130, 100}, {0, 0}, false, false, true},
        {0, TouchPhase::Began, {}, {}, false, false, false},
    };
    // This has to be an ASSERT, because the loop indexes frames by the size of want.
    ASSERT_EQ(probe->frames.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Seen& s = probe->frames[i];
        EXPECT_EQ(s.count, want[i].count);
        EXPECT_EQ(s.mouseDown, want[i].down);
        EXPECT_EQ(s.mouseHeld, want[i].held);
        EXPECT_EQ(s.mouseUp, want[i].up);
        // With no touch, the phase and position in Seen are only defaults and mean nothing.
        if (want[i].count == 0) continue;
        EXPECT_EQ(s.fingerId, 0);
        EXPECT_EQ(s.phase, want[i].phase);
        EXPECT_EQ(s.position, want[i].pos);
        EXPECT_EQ(s.delta, want[i].delta);
        EXPECT_EQ(s.mouse, want[i].pos);   // the mouse follows the primary touch
    }
}

TEST_F(InputTest, EdgesBetweenTwoFramesEachGetAFrame) {
    // A tap, a key press and a click that all begin and end before one frame.
    auto& feed = Input::feed();
    feed.FingerDown(4, {10, 20});
    feed.FingerMove(4, {12, 20});
    feed.FingerUp(4, {15, 20});
    feed.Key(engine::KeyCode::Escape, true);
    feed.Key(engine::KeyCode::Escape, false);
    // One frame cannot show both the press and the release, so the release waits. The move to x =
    // 12 is merged into the Began frame, and the release at x = 15 belongs to the next.
    h.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 20}));
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));

    // The releases held back from the first frame arrive here, for the finger and for the key
    // alike.
    h.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 20}));
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));

    // Ended and GetKeyUp last exactly one frame. After that the touch list is empty and index 0 is
    // out of range.
    h.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, MouseAndTouchesStandInForEachOther) {
    // The left button makes a touch when no finger is down.
    h.mouse().Press({300, 400});
    // No StepFrame stands between the Press and this check, so the scripted mouse call must have
    // made its result visible by the time it returns.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    h.mouse().MoveTo({320, 400});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 400}));
    // A finger beside it is a second touch and leaves the mouse alone.
    h.touch(5).Down({900, 900});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{320, 400, 0}));
    h.mouse().Release();
    // Index 0 is still the touch made by the mouse, even though finger 5 is down as well.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.touch(5).Up();

    // Only the primary touch drives button 0: a second finger that is still
    // down when the first lifts does not take over.
    h.touch(0).Down({10, 10});
    // Finger 0 went down first with nothing else held, which makes it the primary touch. Finger 1
    // stays secondary for its whole life.
    h.touch(1).Down({50, 50});
    h.touch(0).Up();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.touch(1).MoveTo({60, 50});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The mouse stays at (10, 10), where the primary touch lifted, although finger 1 has moved to
    // (60, 50).
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{10, 10, 0}));
}

TEST_F(InputTest, FingerIdsTapCountsAndTheTouchLimit) {
    // A backend id outside 0...9 gets the lowest free one.
    h.touch(0).Down({0, 0});
    Input::feed().FingerDown(123456789, {5, 5});
    // Finger 0 is held by the script, so the large id is reported as finger 1. The feed still has
    // to be given the original id to release it.
    h.StepFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::feed().FingerUp(123456789, {5, 5});
    h.touch(0).Up();
    h.StepFrame();

    // Quick taps close together count up; a far one starts again.
    h.touch(0).Tap({100, 100});
    // This press is 10 pixels from the tap before it, near enough to count as the second of a
    // series.
    h.touch(0).Down({110, 100});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    h.touch(0).Up().Down({600, 600});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    h.touch(0).Up();
    // A lifted finger is still reported on its Ended frame. This step lets it go, so that all ten
    // places are free for the loop below.
    h.StepFrame();

    // The eleventh finger is not reported, nor are its later moves.
    for (int f = 0; f < 11; ++f) Input::feed().FingerDown(100 + f, {float(f), 0});
    // Ids 100 to 109 take the ten places and id 110 gets none.
    h.StepFrame();
    EXPECT_EQ(Input::touchCount(), 10);
    Input::feed().FingerUp(100, {0, 0});
    Input::feed().FingerMove(110, {1, 1});
    // The first frame still counts finger 100 as Ended and the second drops it, leaving 10 - 1 =
    // 9. Finger 110 does not move into the free place.
    h.StepFrames(2);
    EXPECT_EQ(Input::touchCount(), 9);
}

TEST(InputScript, MisuseThrows) {
    engine::testing::Harness h;
    h.NewScene("S");
    EXPECT_THROW(h.touch(0).Up(), std::logic_error);
    h.touch(0).Down({1, 1});
    EXPECT_THROW(h.touch(0).Down({1, 1}), std::logic_error);
    // The finger is down at this point, so it is the frame count of 0 that is refused.
    EXPECT_THROW(h.touch(0).MoveTo({2, 2}, 0), std::logic_error);
    EXPECT_THROW(h.mouse().Release(), std::logic_error);
    // A restart forgets held fingers, which is why the same Down that threw above is accepted
    // again.
    h.Restart();
    EXPECT_FALSE(h.touch(0).isDown());
    EXPECT_NO_THROW(h.touch(0).Down({1, 1}));
}

}  // namespace
