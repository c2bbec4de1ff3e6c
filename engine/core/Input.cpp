/*
 * Queues raw finger, mouse and key events, then turns them once per frame into the state that the
 * static getters read. EarlyFrame drops finished touches and clears old edges, runs the queue
 * through Process, and puts back whatever must wait. It then derives touch deltas and phases,
 * picks the primary touch and merges it with the real buttons. That order matters: the merge needs
 * final touch phases, and button edges come from comparing with the previous frame.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
constexpr int64_t kMouseFinger = -1;     // raw id of the touch that follows the mouse
constexpr double kTapInterval = 0.5;     // seconds between taps that count together
constexpr float kTapDistance = 50.0f;    // pixels
}  // namespace

// ------------------------------------------------------------------ feed ---

void InputFeed::FingerDown(int64_t id, Vector2 p) {
    // The observer runs at once, before the event is queued, so it sees fingers that the frame
    // step may later defer or ignore. The test is needed because calling an empty std::function
    // throws.
    if (fingerObserver) fingerObserver(id, TouchPhase::Began, p);
    events_.push_back({Kind::FingerDown, id, p, true});
}
void InputFeed::FingerMove(int64_t id, Vector2 p) {
    if (fingerObserver) fingerObserver(id, TouchPhase::Moved, p);
    events_.push_back({Kind::FingerMove, id, p, false});
}
void InputFeed::FingerUp(int64_t id, Vector2 p) {
    if (fingerObserver) fingerObserver(id, TouchPhase::Ended, p);
    events_.push_back({Kind::FingerUp, id, p, false});
}
// A cancel carries no position: the observer gets a default one, and the touch keeps the last
// position it had.
void InputFeed::FingerCancel(int64_t id) {
    if (fingerObserver) fingerObserver(id, TouchPhase::Canceled, {});
    events_.push_back({Kind::FingerCancel, id, {}, false});
}
void InputFeed::MouseMove(Vector2 p) { events_.push_back({Kind::MouseMove, 0, p, false}); }
// The button index travels in the id field and is range-checked only when Process consumes the
// event.
void InputFeed::MouseButton(int button, bool down, Vector2 p) {
    events_.push_back({Kind::MouseButton, button, p, down});
}
void InputFeed::Key(KeyCode key, bool down) { events_.push_back({Kind::Key, static_cast<int64_t>(key), {}, down}); }

// ----------------------------------------------------------------- state ---

Input& Input::Get() { return World::Current().GetSystem<Input>(); }

Input::Input() {
    // Shared by all instances and incremented before use, so ids start at 1 and differ for each
    // Input built.
    static uint64_t next = 0;
    instanceId_ = ++next;
}

uint64_t Input::instanceId() { return Get().instanceId_; }

int Input::touchCount() { return static_cast<int>(Get().fingers_.size()); }

// Returns a copy, so a caller's Touch does not change when the next frame is processed.
Touch Input::GetTouch(int index) {
    Input& in = Get();
    if (index < 0 || index >= static_cast<int>(in.fingers_.size())) throw std::out_of_range("Index out of bounds.");
    return in.fingers_[static_cast<size_t>(index)].touch;
}

bool Input::touchSupported() { return Get().touchSupported_; }
void Input::SetTouchSupported(bool on) { Get().touchSupported_ = on; }
bool Input::mousePresent() { return Get().mousePresent_; }
bool Input::simulateMouseWithTouches() { return Get().simulateMouse_; }
void Input::SetSimulateMouseWithTouches(bool on) { Get().simulateMouse_ = on; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && Get().held_[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && Get().down_[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && Get().up_[b]; }
Vector3 Input::mousePosition() { return Vector3(Get().mousePos_); }

// Maps None, Count and anything outside them to -1, which the getters report as not pressed and
// Process drops. This guards the key arrays.
static int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return (i > 0 && i < static_cast<int>(KeyCode::Count)) ? i : -1;
}
bool Input::GetKey(KeyCode k) { int i = KeyIndex(k); return i >= 0 && Get().keyHeld_[i]; }
bool Input::GetKeyDown(KeyCode k) { int i = KeyIndex(k); return i >= 0 && Get().keyDown_[i]; }
bool Input::GetKeyUp(KeyCode k) { int i = KeyIndex(k); return i >= 0 && Get().keyUp_[i]; }
// Mouse buttons count as keys here, so a real finger acting as the primary touch also makes this
// true while simulation is on.
bool Input::anyKey() {
    Input& in = Get();
    return std::any_of(std::begin(in.keyHeld_), std::end(in.keyHeld_), [](bool b) { return b; }) ||
           std::any_of(std::begin(in.held_), std::end(in.held_), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    Input& in = Get();
    return std::any_of(std::begin(in.keyDown_), std::end(in.keyDown_), [](bool b) { return b; }) ||
           std::any_of(std::begin(in.down_), std::end(in.down_), [](bool b) { return b; });
}

InputFeed& Input::feed() { return Get().feed_; }

// ----------------------------------------------------------------- frame ---

Input::Finger* Input::FindActive(int64_t raw, bool synthetic) {
    for (auto& f : fingers_)
        if (f.raw == raw && f.synthetic == synthetic && !f.lifted) return &f;
    return nullptr;
}

bool Input::RealFingerDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.synthetic && !f.lifted; });
}

// Touches that lifted this frame still occupy their ids. With 0 and 1 in use, raw id 12 gets 2,
// while raw id 5 keeps 5. The mouse touch passes -1 and so takes the lowest free id.
int Input::FreeFingerId(int64_t raw) const {
    bool used[kMaxTouches] = {};
    for (auto& f : fingers_) used[f.touch.fingerId] = true;
    if (raw >= 0 && raw < kMaxTouches && !used[raw]) return static_cast<int>(raw);
    for (int i = 0; i < kMaxTouches; ++i)
        if (!used[i]) return i;
    return 0;   // not reached: callers check the limit first
}

Input::Apply Input::FingerDown(int64_t raw, bool synthetic, Vector2 pos) {
    if (FindActive(raw, synthetic)) return Apply::Done;
    for (auto& f : fingers_)
        if (f.raw == raw && f.synthetic == synthetic && f.lifted) return Apply::Defer;   // lifted this frame
    // Lifted touches still count towards the limit until they are erased. A refused real finger is
    // remembered so that its later moves and its lift are swallowed too.
    if (static_cast<int>(fingers_.size()) >= kMaxTouches) {
        if (!synthetic) ignored_.push_back(raw);
        return Apply::Done;
    }
    double now = World::Current().time.unscaledTime;
    Finger f;
    f.raw = raw;
    f.synthetic = synthetic;
    f.touch.fingerId = FreeFingerId(synthetic ? -1 : raw);
    f.touch.position = pos;
    f.touch.phase = TouchPhase::Began;
    // Both limits are inclusive. If a touch with count 1 ended at 2.0 s at (100, 100), one
    // beginning at 2.3 s at (130, 140) is exactly 50 pixels away and gets count 2.
    bool again = now - lastTapEnd_ <= kTapInterval && Vector2::Distance(pos, lastTapPos_) <= kTapDistance;
    f.touch.tapCount = again ? lastTapCount_ + 1 : 1;
    f.previous = pos;
    f.edge = true;
    fingers_.push_back(f);
    return Apply::Done;
}

Input::Apply Input::FingerLift(int64_t raw, bool synthetic, Vector2 pos, bool moveFirst, bool cancel) {
    Finger* f = FindActive(raw, synthetic);
    if (!f) return Apply::Done;
    if (f->edge) return Apply::Defer;   // began this frame: it lifts on the next one
    if (moveFirst) f->touch.position = pos;
    f->lifted = true;
    f->edge = true;
    f->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    // A canceled touch leaves the tap record alone, so it neither extends nor resets a run of
    // taps.
    if (!cancel) {
        lastTapEnd_ = World::Current().time.unscaledTime;
        lastTapPos_ = f->touch.position;
        lastTapCount_ = f->touch.tapCount;
    }
    return Apply::Done;
}

Input::Apply Input::Process(const InputFeed::Raw& e) {
    using K = InputFeed::Kind;
    // The ids of buttons and keys share this field with finger ids, so the kind is tested as well:
    // key 3 must not match ignored finger 3.
    auto ignoredAt = std::find(ignored_.begin(), ignored_.end(), e.id);
    bool ignored = (e.kind == K::FingerDown || e.kind == K::FingerMove || e.kind == K::FingerUp ||
                    e.kind == K::FingerCancel) &&
                   ignoredAt != ignored_.end();
    switch (e.kind) {
        case K::FingerDown:
            if (ignored) return Apply::Done;
            return FingerDown(e.id, false, e.position);
        case K::FingerMove:
            if (ignored) return Apply::Done;
            if (Finger* f = FindActive(e.id, false)) f->touch.position = e.position;
            return Apply::Done;
        case K::FingerUp:
        case K::FingerCancel:
            if (ignored) {
                // The lift ends the ignoring, so the same raw id can start a normal touch next
                // time.
                ignored_.erase(ignoredAt);
                return Apply::Done;
            }
            return FingerLift(e.id, false, e.position, e.kind == K::FingerUp, e.kind == K::FingerCancel);
        case K::MouseMove:
            mousePresent_ = true;
            mousePos_ = e.position;
            if (mouseTouch_)
                if (Finger* f = FindActive(kMouseFinger, true)) f->touch.position = e.position;
            return Apply::Done;
        case K::MouseButton: {
            if (e.id < 0 || e.id >= kButtons) return Apply::Done;
            int b = static_cast<int>(e.id);
            // Tested before anything changes, because a deferred event is processed again in full
            // next frame. It also guarantees that the mouse touch never begins and lifts in one
            // frame, so the results of FingerDown and FingerLift below can be dropped.
            if (realEdge_[b]) return Apply::Defer;
            mousePresent_ = true;
            mousePos_ = e.position;
            if (mouseTouch_)
                if (Finger* f = FindActive(kMouseFinger, true)) f->touch.position = e.position;
            // A repeated press or release still updates the position but makes no edge.
            if (realHeld_[b] == e.down) return Apply::Done;
            realHeld_[b] = e.down;
            realEdge_[b] = true;
            if (b == 0) {
                if (e.down && !mouseTouch_ && !RealFingerDown()) {
                    FingerDown(kMouseFinger, true, e.position);
                    // Looked up rather than assumed: ten touches that all lifted this frame still
                    // fill the list, and then no mouse touch is created.
                    mouseTouch_ = FindActive(kMouseFinger, true) != nullptr;
                } else if (!e.down && mouseTouch_) {
                    FingerLift(kMouseFinger, true, e.position, true, false);
                    mouseTouch_ = false;
                }
            }
            return Apply::Done;
        }
        case K::Key: {
            int i = KeyIndex(static_cast<KeyCode>(e.id));
            if (i < 0) return Apply::Done;
            // Down, up, down on one key between two frames spreads over three: GetKeyDown, then
            // GetKeyUp, then GetKeyDown again.
            if (keyDown_[i] || keyUp_[i]) return Apply::Defer;
            if (keyHeld_[i] == e.down) return Apply::Done;
            keyHeld_[i] = e.down;
            (e.down ? keyDown_ : keyUp_)[i] = true;
            return Apply::Done;
        }
    }
    return Apply::Done;
}

void Input::EarlyFrame() {
    // Erasing here, before new events, gives a lifted touch exactly one frame of visibility and
    // keeps the rest in oldest-first order.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.lifted; }),
                   fingers_.end());
    for (auto& f : fingers_) {
        f.previous = f.touch.position;
        f.edge = false;
    }
    // Saved now because held_ is overwritten at the end, where the edges are worked out from the
    // difference.
    bool wasHeld[kButtons];
    for (int b = 0; b < kButtons; ++b) {
        wasHeld[b] = held_[b];
        realEdge_[b] = false;
    }
    std::fill(std::begin(keyDown_), std::end(keyDown_), false);
    std::fill(std::begin(keyUp_), std::end(keyUp_), false);

    // One edge per finger, button and key each frame: a second edge and
    // everything after it on the same channel wait for the next frame.
    auto events = std::exchange(feed_.events_, {});
    std::vector<InputFeed::Raw> deferred;
    std::vector<std::pair<int, int64_t>> blocked;
    for (auto& e : events) {
        using K = InputFeed::Kind;
        // Each finger and each key has its own channel, but all mouse events share one. A move
        // that follows a deferred release therefore waits as well, and the touch lifts where the
        // button was released.
        std::pair<int, int64_t> channel =
            (e.kind == K::MouseMove || e.kind == K::MouseButton) ? std::pair<int, int64_t>{1, 0}
            : e.kind == K::Key                                   ? std::pair<int, int64_t>{2, e.id}
                                                                 : std::pair<int, int64_t>{0, e.id};
        // The blocked test comes first so that later events on a waiting channel never reach
        // Process and cannot overtake the deferred one.
        if (std::find(blocked.begin(), blocked.end(), channel) != blocked.end() || Process(e) == Apply::Defer) {
            blocked.push_back(channel);
            deferred.push_back(e);
        }
    }
    // Deferred events go ahead of anything newly queued, which keeps each channel in arrival
    // order.
    deferred.insert(deferred.end(), feed_.events_.begin(), feed_.events_.end());
    feed_.events_ = std::move(deferred);

    for (auto& f : fingers_) {
        Touch& t = f.touch;
        if (f.edge && !f.lifted) {
            t.deltaPosition = {};
            continue;   // Began
        }
        // Several moves in one frame collapse into one delta: from (10, 10) through (15, 10) to
        // (20, 10) gives (10, 0). A lifted touch gets its last delta too but keeps Ended or
        // Canceled.
        t.deltaPosition = t.position - f.previous;
        if (!f.lifted) t.phase = (t.deltaPosition == Vector2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
    }

    // The primary touch drives mouse button 0 (unless it is the mouse's own).
    const Finger* primary = nullptr;
    if (primaryActive_) {
        for (auto& f : fingers_)
            if (f.synthetic == primarySynthetic_ && f.raw == primaryRaw_) primary = &f;
        if (!primary) primaryActive_ = false;
    }
    if (!primaryActive_) {
        // Only a touch in its Began frame can become primary, so fingers already down do not take
        // over when the primary lifts.
        for (auto& f : fingers_)
            if (f.touch.phase == TouchPhase::Began) {
                primary = &f;
                primaryActive_ = true;
                primaryRaw_ = f.raw;
                primarySynthetic_ = f.synthetic;
                break;
            }
    }
    bool touchHeld = false;
    // The mouse's own touch is left out because realHeld_[0] already carries that button.
    if (primary && !primary->synthetic && simulateMouse_) {
        mousePos_ = primary->touch.position;
        touchHeld = !primary->lifted;
    }
    // Released only after its last position has been used, so the mouse button goes up where the
    // finger lifted.
    if (primary && primary->lifted) primaryActive_ = false;
    for (int b = 0; b < kButtons; ++b) {
        // Edges come from the merged state: if a finger takes over button 0 while the real button
        // is held, held_ stays true and no second down is reported.
        held_[b] = realHeld_[b] || (b == 0 && touchHeld);
        down_[b] = held_[b] && !wasHeld[b];
        up_[b] = !held_[b] && wasHeld[b];
    }
}

}  // namespace engine
