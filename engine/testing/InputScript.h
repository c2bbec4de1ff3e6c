#pragma once
// Scripted touches and mouse for tests: each call feeds the input events a
// player would make and steps the frames they take. Positions are screen
// pixels (bottom-left origin). Which frame sees what (Input::GetTouch):
//
//   touch(f).Down(p)       1 frame: the touch appears at p, phase Began.
//   touch(f).MoveTo(p, n)  n frames: frame k of n sees the touch at
//                          start + (p - start) * k / n, phase Moved
//                          (Stationary on a frame whose position did not change).
//   touch(f).Hold(n)       n frames, phase Stationary.
//   touch(f).Up()          1 frame: phase Ended at the last position; the
//                          touch is gone from the next frame on.
//   touch(f).Cancel()      1 frame: phase Canceled; gone from the next frame on.
//   touch(f).Tap(p)        Down(p) then Up(): 2 frames.
//
//   mouse().Press(p)       1 frame: mouse button (default left) goes down at p;
//                          GetMouseButtonDown on that frame, and a touch with
//                          phase Began when no finger is down.
//   mouse().MoveTo(p, n)   n frames, moving linearly (a held left button
//                          moves its touch: phase Moved).
//   mouse().Release()      1 frame: GetMouseButtonUp; the touch ends.
//   mouse().Click(p)       Press(p) then Release(): 2 frames.
//
// Misuse (Down twice, Up without Down, fewer than 1 frame) throws
// std::logic_error. After Harness::Restart every finger and button is up.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::testing {

class Harness;

class TouchScript {
public:
    TouchScript(Harness& h, int finger) : h_(h), finger_(finger) {}

    TouchScript& Down(Vector2 screen);
    TouchScript& MoveTo(Vector2 screen, int frames = 1);
    TouchScript& Hold(int frames = 1);
    TouchScript& Up();
    TouchScript& Cancel();
    TouchScript& Tap(Vector2 screen);

    bool isDown() const;
    Vector2 position() const { return position_; }

private:
    void RequireDown(const char* what) const;
    Harness& h_;
    int finger_;
    bool down_ = false;
    uint64_t input_ = 0;   // the world's input the finger went down in
    Vector2 position_;
};

class MouseScript {
public:
    explicit MouseScript(Harness& h) : h_(h) {}

    MouseScript& Press(Vector2 screen, int button = 0);
    MouseScript& MoveTo(Vector2 screen, int frames = 1);
    MouseScript& Release(int button = 0);
    MouseScript& Click(Vector2 screen, int button = 0);

    bool isPressed(int button = 0) const;
    Vector2 position() const { return position_; }

private:
    void Refresh();
    Harness& h_;
    uint64_t input_ = 0;
    bool pressed_[3] = {};
    Vector2 position_;
};

}  // namespace engine::testing
