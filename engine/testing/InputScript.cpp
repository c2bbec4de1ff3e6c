/*
 * Turns scripted gestures into input events and frames. A call checks its preconditions, updates
 * the script's own state, feeds the event and only then steps the harness, so the frame being
 * stepped already has the event. The scripts outlive a world, so their pressed state counts only
 * while the input instance they recorded is still the current one.
 */
#include "engine/testing/InputScript.h"

#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "engine/testing/Harness.h"

namespace engine::testing {

namespace {
void RequireFrames(int frames) {
    if (frames < 1) throw std::logic_error("input script: at least one frame, got " + std::to_string(frames));
}
}  // namespace

// After a restart down_ may still be true from the old world, but the instance ids differ, so the
// finger counts as up and Down is accepted again.
bool TouchScript::isDown() const { return down_ && input_ == Input::instanceId(); }

void TouchScript::RequireDown(const char* what) const {
    if (!isDown()) throw std::logic_error(std::string("touch ") + std::to_string(finger_) + ": " + what +
                                          " without a Down");
}

TouchScript& TouchScript::Down(Vector2 screen) {
    if (isDown()) throw std::logic_error("touch " + std::to_string(finger_) + ": Down while already down");
    down_ = true;
    input_ = Input::instanceId();
    position_ = screen;
    Input::feed().FingerDown(finger_, screen);
    h_.StepFrame();
    return *this;
}

TouchScript& TouchScript::MoveTo(Vector2 screen, int frames) {
    RequireDown("MoveTo");
    RequireFrames(frames);
    Vector2 start = position_;
    // From (0, 0) to (10, 0) in 4 frames, x goes 2.5, 5, 7.5, 10. Counting from start rather than
    // from the previous step keeps rounding errors from adding up.
    for (int k = 1; k <= frames; ++k) {
        // The last step lands exactly on the target.
        position_ = k == frames ? screen : start + (screen - start) * (static_cast<float>(k) / frames);
        Input::feed().FingerMove(finger_, position_);
        h_.StepFrame();
    }
    return *this;
}

TouchScript& TouchScript::Hold(int frames) {
    RequireDown("Hold");
    RequireFrames(frames);
    // Feeds no event: the finger simply stays where it was last put.
    h_.StepFrames(frames);
    return *this;
}

TouchScript& TouchScript::Up() {
    RequireDown("Up");
    down_ = false;
    Input::feed().FingerUp(finger_, position_);
    h_.StepFrame();
    return *this;
}

TouchScript& TouchScript::Cancel() {
    RequireDown("Cancel");
    down_ = false;
    Input::feed().FingerCancel(finger_);
    h_.StepFrame();
    return *this;
}

TouchScript& TouchScript::Tap(Vector2 screen) { return Down(screen).Up(); }

// Forgets buttons held in an earlier world. The methods that check or change pressed_ call it
// first; without it, a Press after a restart could throw because of a button held before.
void MouseScript::Refresh() {
    if (input_ != Input::instanceId()) {
        input_ = Input::instanceId();
        for (bool& p : pressed_) p = false;
    }
}

// Being const, it cannot call Refresh, so it compares the instance itself.
bool MouseScript::isPressed(int button) const {
    return button >= 0 && button < 3 && input_ == Input::instanceId() && pressed_[button];
}

MouseScript& MouseScript::Press(Vector2 screen, int button) {
    Refresh();
    if (button < 0 || button > 2) throw std::logic_error("mouse: no button " + std::to_string(button));
    if (pressed_[button]) throw std::logic_error("mouse: Press while button " + std::to_string(button) + " is down");
    pressed_[button] = true;
    position_ = screen;
    Input::feed().MouseMove(screen);
    Input::feed().MouseButton(button, true, screen);
    h_.StepFrame();
    return *this;
}

MouseScript& MouseScript::MoveTo(Vector2 screen, int frames) {
    Refresh();
    RequireFrames(frames);
    Vector2 start = position_;
    for (int k = 1; k <= frames; ++k) {
        // No button needs to be down here, unlike a touch, which must be down to move.
        position_ = k == frames ? screen : start + (screen - start) * (static_cast<float>(k) / frames);
        Input::feed().MouseMove(position_);
        h_.StepFrame();
    }
    return *this;
}

MouseScript& MouseScript::Release(int button) {
    Refresh();
    if (button < 0 || button > 2 || !pressed_[button])
        throw std::logic_error("mouse: Release without a Press of button " + std::to_string(button));
    pressed_[button] = false;
    // Releases at the last scripted position, so a drag is Press, MoveTo, Release.
    Input::feed().MouseButton(button, false, position_);
    h_.StepFrame();
    return *this;
}

MouseScript& MouseScript::Click(Vector2 screen, int button) { return Press(screen, button).Release(button); }

}  // namespace engine::testing
