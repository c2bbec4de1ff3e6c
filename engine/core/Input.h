#pragma once
// Touches, mouse and keys as the game polls them, once per frame.
//
// The backend pushes raw events into Input::feed() whenever it gets them;
// at the start of each frame (EarlyFrame, before physics and Update) Input
// turns what arrived since the last frame into this frame's state. Reads
// between frames see the state of the last frame.
//
// Touches
//   - Up to 10 at once; further fingers are ignored until they lift.
//   - GetTouch(i) lists the touches oldest first.
//   - fingerId: the backend's id when it is 0...9 and free, otherwise the
//     lowest free id. It stays the same for the life of the touch.
//   - phase: Began on the first frame; Ended or Canceled on the frame the
//     finger lifts (the touch is gone from the next frame on); in between
//     Moved on a frame whose position changed, else Stationary.
//   - A finger that goes down and up between two frames still shows one
//     Began frame, then one Ended frame: every edge gets its own frame.
//   - deltaPosition: position change since the last frame (zero on Began).
//   - tapCount: 1, or one more than the previous touch's when this one
//     begins within 0.5 s (unscaled) of its end and within 50 pixels.
//
// Mouse and touches stand in for each other:
//   - Touch from the mouse: when the backend's left button goes down while
//     no real finger is down, a touch follows the mouse until the button is
//     released (so code that only reads touches works with a mouse).
//   - Mouse from touches: a touch that begins while no primary touch is
//     down becomes the primary touch until it lifts. A real finger as the
//     primary touch also holds mouse button 0 and moves mousePosition:
//     GetMouseButtonDown(0) on its Began frame, GetMouseButtonUp(0) on its
//     Ended or Canceled frame. Other fingers leave the mouse alone (the
//     mouse's own touch counts as primary while it lasts).
//   Positions are screen pixels, origin at the bottom-left corner.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Escape,   // also the phone's back button
    Space,
    Return,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// What the backend pushes. Events are consumed at the start of the next frame.
class InputFeed {
public:
    void FingerDown(int64_t id, Vector2 position);
    void FingerMove(int64_t id, Vector2 position);
    void FingerUp(int64_t id, Vector2 position);
    void FingerCancel(int64_t id);
    void MouseMove(Vector2 position);
    // button 0 left, 1 right, 2 middle.
    void MouseButton(int button, bool down, Vector2 position);
    void Key(KeyCode key, bool down);
    void Clear() { events_.clear(); }
    size_t pending() const { return events_.size(); }
    // Sees every finger event as it is fed (a recorder of scripted play).
    std::function<void(int64_t id, TouchPhase phase, Vector2 position)> fingerObserver;

private:
    friend class Input;
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseButton, Key };
    struct Raw {
        Kind kind;
        int64_t id = 0;   // finger id, mouse button or key
        Vector2 position;
        bool down = false;
    };
    std::vector<Raw> events_;
};

class Input : public System {
public:
    static constexpr int kMaxTouches = 10;

    static int touchCount();
    // Throws std::out_of_range outside 0 ... touchCount() - 1.
    static Touch GetTouch(int index);
    static bool touchSupported();
    // A real mouse has reported since the world started.
    static bool mousePresent();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static InputFeed& feed();
    // Backend: whether the device has a touch screen (true unless told otherwise).
    static void SetTouchSupported(bool on);
    // Mouse button 0 from the primary touch (on unless turned off).
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);
    // Unique to this world's input (never reused), so a holder of input
    // state can tell that the world was replaced.
    static uint64_t instanceId();

    Input();

    void EarlyFrame() override;
    int Order() const override { return -1000; }

private:
    static Input& Get();
    struct Finger {
        int64_t raw = 0;
        bool synthetic = false;   // follows the mouse
        Touch touch;
        Vector2 previous;
        bool edge = false;        // began or lifted this frame
        bool lifted = false;
    };
    enum class Apply { Done, Defer };
    Apply Process(const InputFeed::Raw& e);
    Finger* FindActive(int64_t raw, bool synthetic);
    Apply FingerDown(int64_t raw, bool synthetic, Vector2 pos);
    Apply FingerLift(int64_t raw, bool synthetic, Vector2 pos, bool moveFirst, bool cancel);
    int FreeFingerId(int64_t raw) const;
    bool RealFingerDown() const;

    InputFeed feed_;
    std::vector<Finger> fingers_;
    std::vector<int64_t> ignored_;   // fingers beyond the limit, until they lift
    bool touchSupported_ = true;
    bool simulateMouse_ = true;
    bool mousePresent_ = false;

    static constexpr int kButtons = 3;
    Vector2 mousePos_;
    bool realHeld_[kButtons] = {};
    bool realEdge_[kButtons] = {};
    bool held_[kButtons] = {};
    bool down_[kButtons] = {};
    bool up_[kButtons] = {};
    bool mouseTouch_ = false;   // a touch follows the mouse
    bool primaryActive_ = false;
    int64_t primaryRaw_ = 0;
    bool primarySynthetic_ = false;
    uint64_t instanceId_ = 0;

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    bool keyHeld_[kKeys] = {};
    bool keyDown_[kKeys] = {};
    bool keyUp_[kKeys] = {};

    double lastTapEnd_ = -1e9;
    Vector2 lastTapPos_;
    int lastTapCount_ = 0;
};

}  // namespace engine
