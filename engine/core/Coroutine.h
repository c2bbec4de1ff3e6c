#pragma once
// Frame-stepped routines (owned by a component) and async tasks, both C++20
// coroutines resumed by the world's scheduler once per frame at most.
//
// g++ 12 notes: never build a temporary with a destructor inside a co_await
// expression (name it first, then move it in); coroutine lambdas lose their
// captures when the closure dies, so pass state as parameters.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Component;

namespace detail {

struct WaitEntry;
struct RoutineSlot;

struct PromiseBase {
    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;

    std::coroutine_handle<> handle;
    PromiseBase* parent = nullptr;       // coroutine awaiting this one
    std::exception_ptr exc;
    std::exception_ptr waitFault;        // raised by a wait's predicate
    std::shared_ptr<LifeToken> owner;    // the chain ends silently when it dies
    Component* ownerComp = nullptr;      // valid while owner is alive
    WaitEntry* wait = nullptr;           // current registration with the scheduler
    RoutineSlot* slot = nullptr;         // set on a routine root
    std::shared_ptr<RoutineSlot> slotKeep;   // the slot lives as long as the frame
    bool isTask = false;
    bool detached = false;               // nobody holds the task: free when done
    bool abandoned = false;              // owner died while a holder kept the task
    bool running = false;                // root only: a step is on the stack
    bool stopRequested = false;          // root only: stop once the step returns

    PromiseBase* Root() {
        PromiseBase* p = this;
        while (p->parent) p = p->parent;
        return p;
    }
    void unhandled_exception() { exc = std::current_exception(); }
};

// Resumes whoever waits on this coroutine when it finishes.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        auto& p = h.promise();
        if (p.parent && !p.inlineStartFlag()) return p.parent->handle;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

enum class WaitKind { NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame };

// Registers `p` with the current world's scheduler.
void RegisterWait(PromiseBase& p, WaitKind kind, double seconds, std::function<bool()> pred);
// Rethrows a fault raised by a wait's predicate on behalf of the waiting coroutine.
void ThrowIfWaitFaulted(PromiseBase& p);
// Logs a fault that nobody will observe.
void ReportUnobserved(PromiseBase& p, const char* what);
// Called when a root step has returned: stops, frees or reports as needed.
void AfterRootStep(PromiseBase* root);

template <WaitKind K>
struct WaitAwaiter {
    double seconds = 0;
    std::function<bool()> pred;
    PromiseBase* p = nullptr;
    bool await_ready() const {
        if constexpr (K == WaitKind::Until) return pred && pred();
        else if constexpr (K == WaitKind::While) return !pred || !pred();
        else return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        p = &h.promise();
        RegisterWait(*p, K, seconds, std::move(pred));
    }
    void await_resume() {
        if (p) ThrowIfWaitFaulted(*p);
    }
};

}  // namespace detail

// co_await engine::NextFrame{};
struct NextFrame {
    auto operator co_await() const { return detail::WaitAwaiter<detail::WaitKind::NextFrame>{}; }
};
// Seconds of game (scaled) time; never ends while the time scale is 0.
struct WaitSeconds {
    float seconds;
    auto operator co_await() const {
        return detail::WaitAwaiter<detail::WaitKind::ScaledTime>{seconds, {}};
    }
};
// Seconds of real (unscaled) time.
struct WaitSecondsRealtime {
    float seconds;
    auto operator co_await() const {
        return detail::WaitAwaiter<detail::WaitKind::RealTime>{seconds, {}};
    }
};
// Resumes on the first frame the predicate holds (at once if it already does).
struct WaitUntil {
    std::function<bool()> pred;
    auto operator co_await() && {
        return detail::WaitAwaiter<detail::WaitKind::Until>{0, std::move(pred)};
    }
};
struct WaitWhile {
    std::function<bool()> pred;
    auto operator co_await() && {
        return detail::WaitAwaiter<detail::WaitKind::While>{0, std::move(pred)};
    }
};
// Resumes at the end of the current frame, after LateUpdate and drawing.
struct WaitForEndOfFrame {
    auto operator co_await() const { return detail::WaitAwaiter<detail::WaitKind::EndOfFrame>{}; }
};

// ----------------------------------------------------------------- Task ----
// Starts at once (runs until its first wait), like an async method.
// Awaiting it from a routine or task waits for its result; a fault inside
// passes to the awaiter. A task nobody holds or awaits any more runs on and
// frees itself; if it then faults, the fault goes to the log.
template <class T = void>
class Task;

namespace detail {
template <class T>
struct TaskPromiseValue : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& u) { value.emplace(std::forward<U>(u)); }
    T Take() {
        if (exc) std::rethrow_exception(std::exchange(exc, nullptr));
        return std::move(*value);
    }
};
template <>
struct TaskPromiseValue<void> : PromiseBase {
    void return_void() {}
    void Take() {
        if (exc) std::rethrow_exception(std::exchange(exc, nullptr));
    }
};
void CaptureOwner(PromiseBase& p);
}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseValue<T> {
        promise_type() {
            this->isTask = true;
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            detail::CaptureOwner(*this);
        }
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        bool inlineStartFlag() const { return false; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return !h_ || h_.done(); }
    bool IsFaulted() const { return h_ && h_.done() && h_.promise().exc; }

    // Gives up the task: it runs on by itself.
    void Forget() { Release(); }

    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().parent = &parent.promise();
    }
    T await_resume() {
        if (!h_) {
            if constexpr (std::is_void_v<T>) return;
            else throw std::logic_error("awaiting an empty task");
        }
        h_.promise().parent = nullptr;
        return h_.promise().Take();
    }

private:
    void Release() {
        if (!h_) return;
        auto& p = h_.promise();
        // Still awaited: the awaiting coroutine's frame is being destroyed,
        // and nothing could resume it any more, so this task goes with it.
        if (h_.done() || p.abandoned || p.parent) {
            if (h_.done() && p.exc) detail::ReportUnobserved(p, "task");
            h_.destroy();
        } else {
            p.detached = true;
        }
        h_ = {};
    }
    Handle h_;
};

// -------------------------------------------------------------- Routine ----
// Lazy: runs when a component starts it (Component::StartRoutine) or when
// another routine or task awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        bool inlineStart = false;
        promise_type() { handle = std::coroutine_handle<promise_type>::from_promise(*this); }
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        bool inlineStartFlag() const { return inlineStart; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaited as a child: run inline, on the parent's stack level.
    bool await_ready() const noexcept { return !h_; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        auto& pr = h_.promise();
        pr.parent = &parent.promise();
        pr.inlineStart = true;
        h_.resume();
        pr.inlineStart = false;
        return !h_.done();
    }
    void await_resume() {
        if (!h_) return;
        auto& pr = h_.promise();
        pr.parent = nullptr;
        if (pr.exc) std::rethrow_exception(std::exchange(pr.exc, nullptr));
    }

private:
    Handle h_;
};

// The handle a component gets back from StartRoutine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineSlot> s) : slot_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    const std::shared_ptr<detail::RoutineSlot>& slot() const { return slot_; }
    void reset() { slot_.reset(); }

private:
    std::shared_ptr<detail::RoutineSlot> slot_;
};

// Cancellation for the tasks that ask for it.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<bool> f) : flag_(std::move(f)) {}
    bool IsCancellationRequested() const { return flag_ && *flag_; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

private:
    std::shared_ptr<bool> flag_;
};
class CancellationTokenSource {
public:
    CancellationTokenSource() : flag_(std::make_shared<bool>(false)) {}
    void Cancel() { *flag_ = true; }
    bool IsCancellationRequested() const { return *flag_; }
    CancellationToken Token() const { return CancellationToken(flag_); }

private:
    std::shared_ptr<bool> flag_;
};

// Common awaitables under the names async code uses.
inline NextFrame Yield() { return {}; }
inline WaitSeconds Delay(float seconds) { return {seconds}; }
inline WaitSecondsRealtime DelayRealtime(float seconds) { return {seconds}; }

}  // namespace engine
