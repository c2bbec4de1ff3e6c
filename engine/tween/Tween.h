#pragma once
// Tweens: values animated over time, advanced by the tween system once per
// frame after routines and before LateUpdate, in creation order, so where
// two tweens write one property the later one wins.
//
//   tween::Move(t, {0, 2, 0}, 0.4f).SetEase(Ease::InOutSine).OnComplete([this] { Done(); });
//   co_await tween::Scale(t, 1.3f, 0.2f).Completion();
//
// A tween takes its start value when it starts (after its delay), plays for
// its duration times its loops and then completes: it lands on its end
// value, runs OnComplete and is killed. A killed tween never runs again.
// A tween started from a tween's callback makes its first step next frame.
// Handles are small values that may outlive their tween: every method of a
// handle whose tween is gone does nothing (queries answer "not active").
//
// Targets: a tween on a transform or a component dies with it, silently,
// and Kill(target) kills every tween on it. Tweens nested in a sequence are
// owned by the sequence: Kill(target) reaches only the sequence (by its own
// SetTarget), and a nested tween whose target dies takes the whole sequence
// with it. Callbacks run with the component that registered them as owner;
// once that component is destroyed they are skipped. A fault inside a
// callback is logged and the tween goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType : uint8_t {
    Restart,   // each loop starts again from the start value
    Yoyo,      // every other loop plays backwards
};

using Callback = std::function<void()>;

namespace detail {

struct Node;

struct Id {
    uint32_t index = 0;
    uint32_t gen = 0;   // 0: empty
    friend bool operator==(Id a, Id b) = default;
};

// What a tween animates. Start() takes the start value (relative: the end
// value counts from it); Apply() writes the value at eased progress e
// (e is exactly 1 at the end, and may leave 0…1 for Back and Elastic).
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Start(bool relative) = 0;
    virtual void Apply(float e) = 0;
};

// Guards of a new tween. target: what Kill(target) matches and whose death
// ends the tween. guardOwner: the tween also dies with the component that
// creates it (for drivers whose getter and setter are arbitrary code).
struct Options {
    const Object* target = nullptr;
    bool guardOwner = false;
};

// A new tween in the current world's tween system.
Id Create(std::unique_ptr<Driver> driver, float duration, Options options = {});

bool IsActive(Id id);
bool IsPlaying(Id id);
bool IsComplete(Id id);
void SetEase(Id id, Ease e, float overshoot);
void SetDelay(Id id, float seconds);
void SetLoops(Id id, int count, LoopType type);
void SetUpdate(Id id, bool unscaled);
void SetRelative(Id id, bool on);
void SetTarget(Id id, const Object* target);
enum class Hook { Start, Update, StepComplete, Complete, Kill };
void SetCallback(Id id, Hook which, Callback fn);
void Kill(Id id, bool complete);
void Complete(Id id);
void SetPaused(Id id, bool paused);
float Elapsed(Id id, bool includeLoops);
float Duration(Id id, bool includeLoops);
int CompletedLoops(Id id);
bool Done(Id id);   // killed, gone or complete: what Completion() waits for

}  // namespace detail

// Shared methods of tween and sequence handles; setters return the handle
// so that calls chain.
template <class Self>
class BasicHandle {
public:
    bool IsActive() const { return detail::IsActive(id_); }
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const { return detail::IsPlaying(id_); }
    // Reached its end (a completed tween is killed, so this stays readable
    // only while the handle is fresh; prefer OnComplete or Completion()).
    bool IsComplete() const { return detail::IsComplete(id_); }
    bool empty() const { return id_.gen == 0; }

    Self SetEase(Ease e, float overshoot = kDefaultOvershoot) const { return Do(detail::SetEase, e, overshoot); }
    Self SetDelay(float seconds) const { return Do(detail::SetDelay, seconds); }
    // count: number of plays, -1 for endless.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const { return Do(detail::SetLoops, count, type); }
    // true: real (unscaled) time, so the tween runs while the game is stopped.
    Self SetUpdate(bool unscaled) const { return Do(detail::SetUpdate, unscaled); }
    // The end value counts from the start value.
    Self SetRelative(bool on = true) const { return Do(detail::SetRelative, on); }
    Self SetTarget(const Object& target) const { return Do(detail::SetTarget, &target); }

    Self OnStart(Callback fn) const { return SetHook(detail::Hook::Start, std::move(fn)); }
    Self OnUpdate(Callback fn) const { return SetHook(detail::Hook::Update, std::move(fn)); }
    Self OnStepComplete(Callback fn) const { return SetHook(detail::Hook::StepComplete, std::move(fn)); }
    Self OnComplete(Callback fn) const { return SetHook(detail::Hook::Complete, std::move(fn)); }
    Self OnKill(Callback fn) const { return SetHook(detail::Hook::Kill, std::move(fn)); }

    // complete: jump to the end value and run OnComplete first.
    void Kill(bool complete = false) const { detail::Kill(id_, complete); }
    // Jumps to the end (of the current loop when it loops forever), runs
    // OnComplete and kills the tween.
    void Complete() const { detail::Complete(id_); }
    void Pause() const { detail::SetPaused(id_, true); }
    void Play() const { detail::SetPaused(id_, false); }

    // Seconds played, delay not counted; includeLoops false: within this loop.
    float Elapsed(bool includeLoops = true) const { return detail::Elapsed(id_, includeLoops); }
    // Seconds of one loop, or of every loop (infinity when endless).
    float Duration(bool includeLoops = true) const { return detail::Duration(id_, includeLoops); }
    int CompletedLoops() const { return detail::CompletedLoops(id_); }

    // co_await h.Completion(): resumes on the first frame after the tween
    // completed or was killed (at once when it already is).
    WaitUntil Completion() const {
        detail::Id id = id_;
        return WaitUntil{[id] { return detail::Done(id); }};
    }

    detail::Id id() const { return id_; }
    friend bool operator==(const BasicHandle& a, const BasicHandle& b) { return a.id_ == b.id_; }

protected:
    BasicHandle() = default;
    explicit BasicHandle(detail::Id id) : id_(id) {}
    template <class F, class... A>
    Self Do(F f, A... a) const {
        f(id_, a...);
        return Self(id_);
    }
    Self SetHook(detail::Hook which, Callback fn) const {
        detail::SetCallback(id_, which, std::move(fn));
        return Self(id_);
    }
    detail::Id id_;
};

// A tween (or any sequence, once stored as a plain handle).
class Handle : public BasicHandle<Handle> {
public:
    Handle() = default;
    explicit Handle(detail::Id id) : BasicHandle(id) {}
    template <class S>
    Handle(const BasicHandle<S>& other) : BasicHandle(other.id()) {}
};

// A timeline of tweens and callbacks. Build it at once (before it plays):
// what is added once it has started is refused. Nested tweens keep their
// own ease, delay and loops (endless counts as one); their SetUpdate,
// Pause and Kill do nothing: the sequence decides. The timeline itself
// plays linearly (SetEase on a sequence has no effect). Callbacks on the
// timeline run once per forward play; a yoyo's way back runs none.
class SequenceHandle : public BasicHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(detail::Id id) : BasicHandle(id) {}

    // At the end of the timeline.
    SequenceHandle Append(Handle t) const;
    // At the start time of the tween added last.
    SequenceHandle Join(Handle t) const;
    SequenceHandle Insert(float at, Handle t) const;
    // At the start: everything else moves later by its length.
    SequenceHandle Prepend(Handle t) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(Callback fn) const;
    SequenceHandle InsertCallback(float at, Callback fn) const;
};

// ---- generic tweens: a value read and written through code
template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

Handle To(Getter<float> get, Setter<float> set, float endValue, float duration);
Handle To(Getter<Vector2> get, Setter<Vector2> set, Vector2 endValue, float duration);
Handle To(Getter<Vector3> get, Setter<Vector3> set, Vector3 endValue, float duration);
Handle To(Getter<engine::Color> get, Setter<engine::Color> set, engine::Color endValue, float duration);
// Along the shorter arc.
Handle To(Getter<Quaternion> get, Setter<Quaternion> set, Quaternion endValue, float duration);
// A value of its own from `from` to `to`, handed to onValue every frame.
Handle Float(float from, float to, float duration, std::function<void(float)> onValue);

SequenceHandle Sequence();

// Calls fn once `delay` seconds have passed: real time by default.
Handle DelayedCall(float delay, Callback fn, bool ignoreTimeScale = true);

// Kills every tween and sequence whose target is `target`, whoever started
// it; complete: each jumps to its end and runs OnComplete first. Tweens
// nested in sequences are not reached. Returns how many were killed.
int Kill(const Object& target, bool complete = false);
int KillAll(bool complete = false);
// Whether a live tween or sequence has this target.
bool IsTweening(const Object& target);
// Live tweens and sequences (not counting nested ones).
int ActiveCount();

// Advances every tween of the current world by hand: dt of game time,
// unscaledDt of real time. World::Step does this once per frame.
void StepAll(float dt, float unscaledDt);

// The per-world service. Created on first use.
class TweenSystem : public engine::System {
public:
    TweenSystem() = default;
    ~TweenSystem() override;
    void AfterRoutines() override;
    void Update(float dt, float unscaledDt);

    // For the free functions above.
    void Add(detail::Node* n) { roots_.push_back(n); }
    template <class F>
    void ForEachRoot(F f) {
        size_t n = roots_.size();
        for (size_t i = 0; i < n; ++i) f(*roots_[i]);
    }
    // Tweens by target, in creation order (dead and nested ones included).
    void Index(detail::Node* n, const Object* target);
    void Unindex(detail::Node* n, const Object* target);
    const std::vector<detail::Node*>* WithTarget(const Object* target) const;
    int LiveCount() const;
    // Something was killed or nested: the list needs compacting.
    void MarkDirty() { dirty_ = true; }

private:
    void Compact();
    std::vector<detail::Node*> roots_;   // creation order
    // Emptied lists stay for a while: the next tween on the object reuses them.
    std::unordered_map<const Object*, std::vector<detail::Node*>> byTarget_;
    size_t emptyTargets_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine::tween
