#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {

namespace detail {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Frame times are floats: a tween this close to its end has reached it.
constexpr double kEndSlack = 1e-6;
// Released slots wait in line this long before reuse, so a handle of a
// finished tween keeps answering for a while.
constexpr size_t kKeepFree = 256;
}  // namespace

// A callback with the component that registered it: skipped once that
// component is destroyed (the code behind it would touch freed state).
struct Call {
    std::shared_ptr<const Callback> fn;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
};

struct Calls {
    Call onStart, onUpdate, onStep, onComplete, onKill;
};

// One entry of a sequence's timeline: a tween, or a callback when node is null.
struct Item {
    double at = 0;
    Node* node = nullptr;
    Call call;
    bool fired = false;
};

struct SeqData {
    std::vector<Item> items;   // in time order once the sequence starts
    double end = 0;            // length of one play
    double lastAt = 0;         // start of the tween added last (Join)
    double cursor = 0;         // timeline time reached
};

// The fields every frame reads come first, within one cache line.
struct Node {
    bool killed = false;
    bool paused = false;
    bool unscaled = false;
    bool started = false;
    bool complete = false;
    bool relative = false;
    bool live = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    double pos = 0;            // seconds played, delay included
    double duration = 0;       // one play
    std::unique_ptr<Driver> driver;
    Node* parent = nullptr;    // the sequence that owns it
    std::unique_ptr<Calls> calls;
    std::shared_ptr<LifeToken> targetLife, ownerLife;
    std::unique_ptr<SeqData> seq;
    long long completedLoops = 0;
    long long cycle = 0;       // sequences: the play under way
    const Object* target = nullptr;
    TweenSystem* system = nullptr;
    Id id;
};

namespace {

// Slots of every world, process-wide, so that a handle kept past its world
// still finds a (dead) slot. Addresses are stable; nothing is freed.
class Pool {
public:
    Node& Alloc() {
        Node* n;
        if (free_.size() > kKeepFree) {
            uint32_t i = free_.front();
            free_.pop_front();
            n = &At(i);
            uint32_t gen = n->id.gen + 1;
            *n = Node{};
            n->id = {i, gen == 0 ? 1u : gen};
        } else {
            // Nodes sit side by side in big chunks: the frame walks them in order.
            if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<Node[]>(kChunk));
            n = &At(size_);
            n->id = {static_cast<uint32_t>(size_), 1};
            ++size_;
        }
        n->live = true;
        return *n;
    }
    // Frees what the slot holds; its flags stay readable through old handles.
    void Release(Node& n) {
        if (!n.live) return;
        n.live = false;
        n.killed = true;
        if (n.seq)
            for (Item& it : n.seq->items)
                if (it.node) Release(*it.node);
        if (n.target && n.system) n.system->Unindex(&n, n.target);
        n.driver.reset();
        n.calls.reset();
        n.seq.reset();
        n.target = nullptr;
        n.targetLife.reset();
        n.ownerLife.reset();
        free_.push_back(n.id.index);
    }
    Node* Find(Id id) {
        if (id.gen == 0 || id.index >= size_) return nullptr;
        Node& n = At(id.index);
        return n.id.gen == id.gen ? &n : nullptr;
    }

private:
    static constexpr size_t kChunk = 1024;
    Node& At(size_t i) { return chunks_[i / kChunk][i % kChunk]; }
    std::vector<std::unique_ptr<Node[]>> chunks_;
    size_t size_ = 0;
    std::deque<uint32_t> free_;
};

Pool& ThePool() {
    static Pool* pool = new Pool;   // outlives every world, even static ones
    return *pool;
}

// The current world's system, remembered: looking it up by type costs more
// than starting a tween. Cleared by the system's destructor.
struct SystemCache {
    World* world = nullptr;
    TweenSystem* system = nullptr;
};
SystemCache g_cache;

TweenSystem& Sys() {
    World& w = World::Current();
    if (g_cache.world != &w) g_cache = {&w, &w.GetSystem<TweenSystem>()};
    return *g_cache.system;
}

TweenSystem* FindSys() {
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    if (g_cache.world == w) return g_cache.system;
    TweenSystem* s = w->FindSystem<TweenSystem>();
    if (s) g_cache = {w, s};
    return s;
}

Call MakeCall(Callback fn) {
    Call c;
    if (!fn) return c;
    c.fn = std::make_shared<const Callback>(std::move(fn));
    World* w = World::TryCurrent();
    if (w && w->currentOwner) {
        c.owner = w->currentOwner;
        c.ownerLife = c.owner->life();
    }
    return c;
}

void Fire(const Call& c) {
    if (!c.fn) return;
    if (c.ownerLife && !c.ownerLife->alive) return;
    auto fn = c.fn;   // the callback may replace itself
    ::engine::detail::InvokeGuarded(c.owner, "tween callback", *fn);
}

Node& RootOf(Node& n) {
    Node* p = &n;
    while (p->parent) p = p->parent;
    return *p;
}

// A callback killed the tween (or its sequence): stop touching it.
bool Stopped(Node& n) { return RootOf(n).killed; }

bool Alive(const Node& n) {
    return (!n.targetLife || n.targetLife->alive) && (!n.ownerLife || n.ownerLife->alive);
}

int LoopsOf(const Node& n) {
    // Endless only at the top, and only when a play takes time.
    if (n.loops < 0 && (n.parent || n.duration <= 0)) return 1;
    return n.loops;
}

double SpanOf(const Node& n) {
    int loops = LoopsOf(n);
    return loops < 0 ? kInfinity : n.delay + n.duration * loops;
}

struct Progress {
    long long cycle = 0;
    double t = 0;        // within the play, 0…1 forward
    bool atEnd = false;
};

[[gnu::always_inline]] inline Progress Locate(const Node& n, double to, double span) {
    Progress p;
    if (to >= span) {
        p.atEnd = true;
        p.cycle = LoopsOf(n) - 1;
        p.t = 1;
        return p;
    }
    double tp = to - n.delay;
    if (tp <= 0 || n.duration <= 0) return p;
    double q = tp / n.duration;
    int loops = LoopsOf(n);
    if (loops == 1) {
        p.t = std::min(q, 1.0);
        return p;
    }
    // q >= 0: truncation is the floor, without a library call.
    long long c = static_cast<long long>(q);
    p.t = q - static_cast<double>(c);
    if (loops > 0 && c >= loops) {
        c = loops - 1;
        p.t = 1;
    }
    p.cycle = c;
    return p;
}

bool Backward(const Node& n, long long cycle) { return n.loopType == LoopType::Yoyo && (cycle & 1); }

enum class Result { Ok, Gone };

Result Goto(Node& n, double to);

// Callbacks after a move: update, finished plays, completion.
[[gnu::always_inline]] inline Result Settle(Node& n, const Progress& p) {
    if (n.calls) {
        Fire(n.calls->onUpdate);
        if (Stopped(n)) return Result::Ok;
    }
    long long done = p.atEnd ? LoopsOf(n) : p.cycle;
    if (done < n.completedLoops) n.completedLoops = done;
    while (n.completedLoops < done) {
        ++n.completedLoops;
        if (n.calls) {
            Fire(n.calls->onStep);
            if (Stopped(n)) return Result::Ok;
        }
    }
    if (!p.atEnd) {
        n.complete = false;
        return Result::Ok;
    }
    if (!n.complete) {
        n.complete = true;
        if (n.calls) Fire(n.calls->onComplete);
    }
    return Result::Ok;
}

// The first move past the delay: take the start values, run OnStart. Once
// only: a sequence beginning a new play rewinds its tweens but keeps their
// start values. Returns false when the tween must not go on.
bool Begin(Node& n) {
    n.started = true;
    if (n.seq)
        std::stable_sort(n.seq->items.begin(), n.seq->items.end(),
                         [](const Item& a, const Item& b) { return a.at < b.at; });
    if (n.driver) n.driver->Start(n.relative);
    if (n.calls) {
        Fire(n.calls->onStart);
        if (Stopped(n)) return false;
    }
    return true;
}

Result Rewind(Node& n);

// A sequence's entries back to the start of a play, quietly. Last-first so
// the earliest start values are the ones that stay.
Result RewindEntries(Node& n) {
    auto& items = n.seq->items;
    for (size_t i = items.size(); i-- > 0;) {
        if (!items[i].node) items[i].fired = false;
        else if (Rewind(*items[i].node) == Result::Gone) return Result::Gone;
    }
    n.seq->cursor = 0;
    return Result::Ok;
}

// A nested tween back to the start of its first play, quietly (its
// sequence begins a new play from the start).
Result Rewind(Node& n) {
    if (!n.started) {
        n.pos = 0;
        return Result::Ok;
    }
    if (!Alive(n)) return Result::Gone;
    if (n.seq) {
        if (RewindEntries(n) == Result::Gone) return Result::Gone;
        n.cycle = 0;
    } else if (n.driver) {
        n.driver->Apply(0.0f);
    }
    n.pos = 0;
    n.complete = false;
    n.completedLoops = 0;
    return Result::Ok;
}

// Moves a sequence's timeline to time T of one play. Callbacks run only
// while the timeline moves forward, once per play.
Result MoveTimeline(Node& n, double T) {
    SeqData& s = *n.seq;
    double prev = s.cursor;
    s.cursor = T;
    auto& items = s.items;
    if (T >= prev) {
        for (size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            if (!it.node) {
                if (!it.fired && T >= it.at) {
                    it.fired = true;
                    Fire(it.call);
                    if (Stopped(n)) return Result::Ok;
                }
                continue;
            }
            if (Goto(*it.node, T - it.at) == Result::Gone) return Result::Gone;
            if (Stopped(n)) return Result::Ok;
        }
    } else {
        for (size_t i = items.size(); i-- > 0;) {
            Item& it = items[i];
            if (!it.node) continue;
            if (Goto(*it.node, T - it.at) == Result::Gone) return Result::Gone;
            if (Stopped(n)) return Result::Ok;
        }
    }
    return Result::Ok;
}

Result GotoSequence(Node& n, double to, double span) {
    Progress p = Locate(n, to, span);
    double length = n.duration;
    auto timeAt = [&](long long cycle, double t) { return (Backward(n, cycle) ? 1.0 - t : t) * length; };
    while (n.cycle < p.cycle) {
        // Finish the play under way, then begin the next one.
        Result r = MoveTimeline(n, timeAt(n.cycle, 1.0));
        if (r != Result::Ok || Stopped(n)) return r;
        ++n.cycle;
        if (n.completedLoops < n.cycle) {
            n.completedLoops = n.cycle;
            if (n.calls) {
                Fire(n.calls->onStep);
                if (Stopped(n)) return Result::Ok;
            }
        }
        if (n.loopType == LoopType::Restart) {
            if (RewindEntries(n) == Result::Gone) return Result::Gone;
        } else if (!Backward(n, n.cycle)) {
            for (Item& it : n.seq->items) it.fired = false;
        }
    }
    if (n.cycle > p.cycle) n.cycle = p.cycle;
    Result r = MoveTimeline(n, timeAt(p.cycle, p.t));
    if (r != Result::Ok || Stopped(n)) return r;
    return Settle(n, p);
}

// Puts a tween at `to` seconds of its life (delay included). Negative: not
// reached yet (a sequence's later entries).
Result Goto(Node& n, double to) {
    if (n.seq) n.duration = n.seq->end;
    double span = SpanOf(n);
    if (to > span - kEndSlack) to = span;
    bool fresh = false;
    if (!n.started) {
        if (to < n.delay) {
            n.pos = std::max(0.0, to);
            return Result::Ok;
        }
        if (!Alive(n)) return Result::Gone;
        if (!Begin(n)) return Result::Ok;
        fresh = true;
    }
    double at = std::max(0.0, to);
    if (!fresh && at == n.pos) return Result::Ok;
    if (!Alive(n)) return Result::Gone;
    n.pos = at;
    if (n.seq) return GotoSequence(n, at, span);
    Progress p = Locate(n, at, span);
    float t = static_cast<float>(p.t);
    if (Backward(n, p.cycle)) t = 1.0f - t;
    if (n.driver) n.driver->Apply(Evaluate(n.ease, t, n.overshoot));
    return Settle(n, p);
}

void KillNode(Node& n, bool callbacks) {
    if (n.killed) return;
    n.killed = true;
    if (n.system) n.system->MarkDirty();
    if (callbacks && n.calls) Fire(n.calls->onKill);
}

// Runs a step of a top-level tween, containing faults: a tween whose target
// is gone or whose code threw ends there, without callbacks.
template <class F>
void Guarded(Node& n, F step) {
    Result r;
    try {
        r = step();
    } catch (...) {
        std::string name = n.target && n.targetLife && n.targetLife->alive ? n.target->DebugName() : "(no object)";
        Log::Error(Format("Exception in tween on '{0}': {1}", name, engine::detail::DescribeException(std::current_exception())));
        KillNode(n, false);
        return;
    }
    if (r == Result::Gone) KillNode(n, false);
}

void Run(Node& n, double to) {
    Guarded(n, [&] { return Goto(n, to); });
    if (n.complete && !n.killed) KillNode(n, true);
}

// An endless tween completes at the end of the play under way.
Result FinishPlay(Node& n) {
    if (!n.started) {
        if (!Alive(n)) return Result::Gone;
        if (!Begin(n)) return Result::Ok;
    }
    if (!Alive(n)) return Result::Gone;
    Progress p = Locate(n, n.pos, kInfinity);
    bool back = Backward(n, p.cycle);
    if (n.seq) {
        Result r = MoveTimeline(n, back ? 0.0 : n.duration);
        if (r != Result::Ok || Stopped(n)) return r;
    } else if (n.driver) {
        n.driver->Apply(back ? 0.0f : 1.0f);
    }
    if (!n.complete) {
        n.complete = true;
        if (n.calls) Fire(n.calls->onComplete);
    }
    return Result::Ok;
}

void CompleteNode(Node& n) {
    if (n.killed || n.parent) return;
    double span = SpanOf(n);
    if (std::isinf(span)) Guarded(n, [&] { return FinishPlay(n); });
    else Run(n, span);
    KillNode(n, true);
}

// A tween that can still play: neither it nor its sequence was killed.
Node* Live(Id id) {
    Node* n = ThePool().Find(id);
    return n && !n->killed && !RootOf(*n).killed ? n : nullptr;
}

Calls& CallsOf(Node& n) {
    if (!n.calls) n.calls = std::make_unique<Calls>();
    return *n.calls;
}

Node& NewNode() {
    Node& n = ThePool().Alloc();
    n.system = &Sys();
    n.system->Add(&n);
    return n;
}

void Retarget(Node& n, const Object* target) {
    if (n.target == target) return;
    if (n.target) n.system->Unindex(&n, n.target);
    n.target = target;
    n.targetLife = target ? target->life() : nullptr;
    if (target) n.system->Index(&n, target);
}

// Whether the node is a top-level tween on this very object (not on an
// earlier one that lived at the same address).
bool On(const Node& n, const Object& target) {
    return !n.killed && !n.parent && n.target == &target && n.targetLife == target.life();
}

// Runs a callback once the tween reaches its end.
class CallDriver final : public Driver {
public:
    explicit CallDriver(Call c) : call_(std::move(c)) {}
    void Start(bool) override {}
    void Apply(float e) override {
        if (e >= 1.0f && !done_) {
            done_ = true;
            Fire(call_);
        } else if (e < 1.0f) {
            done_ = false;
        }
    }

private:
    Call call_;
    bool done_ = false;
};

template <class T>
class PropertyDriver final : public Driver {
public:
    PropertyDriver(Getter<T> get, Setter<T> set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Start(bool relative) override {
        from_ = get_ ? get_() : T{};
        to_ = relative ? Offset(from_, end_) : end_;
    }
    void Apply(float e) override {
        if (set_) set_(Interpolate(from_, to_, e));
    }

private:
    Getter<T> get_;
    Setter<T> set_;
    T end_, from_{}, to_{};
};

class ValueDriver final : public Driver {
public:
    ValueDriver(float from, float to, std::function<void(float)> fn) : from_(from), to_(to), fn_(std::move(fn)) {}
    void Start(bool relative) override {
        if (relative) to_ = from_ + to_;
    }
    void Apply(float e) override {
        if (fn_) fn_(Interpolate(from_, to_, e));
    }

private:
    float from_, to_;
    std::function<void(float)> fn_;
};

template <class T>
Handle MakeProperty(Getter<T> get, Setter<T> set, T end, float duration) {
    return Handle(Create(std::make_unique<PropertyDriver<T>>(std::move(get), std::move(set), end), duration,
                         Options{nullptr, true}));
}

}  // namespace

// ------------------------------------------------------------ handles ----

Id Create(std::unique_ptr<Driver> driver, float duration, Options options) {
    Node& n = NewNode();
    n.driver = std::move(driver);
    n.duration = std::max(0.0f, duration);
    if (options.target) Retarget(n, options.target);
    if (options.guardOwner) {
        World* w = World::TryCurrent();
        if (w && w->currentOwner) n.ownerLife = w->currentOwner->life();
    }
    return n.id;
}

bool IsActive(Id id) { return Live(id) != nullptr; }
bool IsPlaying(Id id) {
    Node* n = Live(id);
    return n && !n->paused && !n->complete;
}
bool IsComplete(Id id) {
    Node* n = ThePool().Find(id);
    return n && n->complete;
}
bool Done(Id id) {
    Node* n = Live(id);
    return !n || n->complete;
}

void SetEase(Id id, Ease e, float overshoot) {
    if (Node* n = Live(id)) {
        n->ease = e;
        n->overshoot = overshoot;
    }
}
void SetDelay(Id id, float seconds) {
    if (Node* n = Live(id)) n->delay = std::max(0.0f, seconds);
}
void SetLoops(Id id, int count, LoopType type) {
    if (Node* n = Live(id)) {
        n->loops = count < 0 ? -1 : std::max(1, count);
        n->loopType = type;
    }
}
void SetUpdate(Id id, bool unscaled) {
    if (Node* n = Live(id)) n->unscaled = unscaled;
}
void SetRelative(Id id, bool on) {
    if (Node* n = Live(id)) n->relative = on;
}
void SetTarget(Id id, const Object* target) {
    if (Node* n = Live(id)) Retarget(*n, target);
}
void SetCallback(Id id, Hook which, Callback fn) {
    Node* n = Live(id);
    if (!n) return;
    Calls& c = CallsOf(*n);
    Call call = MakeCall(std::move(fn));
    switch (which) {
        case Hook::Start: c.onStart = std::move(call); break;
        case Hook::Update: c.onUpdate = std::move(call); break;
        case Hook::StepComplete: c.onStep = std::move(call); break;
        case Hook::Complete: c.onComplete = std::move(call); break;
        case Hook::Kill: c.onKill = std::move(call); break;
    }
}

void Kill(Id id, bool complete) {
    Node* n = Live(id);
    if (!n || n->parent) return;
    if (complete) CompleteNode(*n);
    KillNode(*n, Alive(*n));
}

void Complete(Id id) {
    if (Node* n = Live(id)) CompleteNode(*n);
}

void SetPaused(Id id, bool paused) {
    Node* n = Live(id);
    if (n && !n->parent) n->paused = paused;
}

float Elapsed(Id id, bool includeLoops) {
    Node* n = ThePool().Find(id);
    if (!n) return 0;
    double e = std::max(0.0, n->pos - n->delay);
    if (!includeLoops && n->duration > 0) {
        if (n->complete) return static_cast<float>(n->duration);
        e -= std::floor(e / n->duration) * n->duration;
    }
    return static_cast<float>(e);
}

float Duration(Id id, bool includeLoops) {
    Node* n = ThePool().Find(id);
    if (!n) return 0;
    double d = n->seq ? n->seq->end : n->duration;
    if (!includeLoops) return static_cast<float>(d);
    int loops = LoopsOf(*n);
    return loops < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(d * loops);
}

int CompletedLoops(Id id) {
    Node* n = ThePool().Find(id);
    return n ? static_cast<int>(std::min<long long>(n->completedLoops, std::numeric_limits<int>::max())) : 0;
}

}  // namespace detail

// ----------------------------------------------------------- sequences ---

namespace {

using detail::Node;

Node* OpenSequence(detail::Id id) {
    Node* s = detail::Live(id);
    if (!s || !s->seq) return nullptr;
    if (s->started) {
        Log::Warning("A sequence cannot take more entries once it has started.");
        return nullptr;
    }
    return s;
}

// The tween to nest, if it may be nested: alive, free, not yet played, and
// not the sequence itself or one of its parents.
Node* Adoptable(Node& s, detail::Id id) {
    Node* t = detail::Live(id);
    if (!t) return nullptr;
    bool cycle = false;
    for (Node* p = &s; p; p = p->parent)
        if (p == t) cycle = true;
    if (t->parent || t->started || t->pos > 0 || cycle) {
        Log::Warning("A tween that is playing or nested elsewhere cannot join a sequence.");
        return nullptr;
    }
    return t;
}

void Place(Node& s, Node& t, double at) {
    t.parent = &s;
    if (t.system) t.system->MarkDirty();
    t.paused = false;
    auto& d = *s.seq;
    d.items.push_back({at, &t, {}, false});
    d.lastAt = at;
    d.end = std::max(d.end, at + detail::SpanOf(t));
    s.duration = d.end;
}

void Shift(Node& s, double by) {
    for (auto& it : s.seq->items) it.at += by;
    s.seq->end += by;
    s.seq->lastAt += by;
    s.duration = s.seq->end;
}

}  // namespace

SequenceHandle SequenceHandle::Append(Handle t) const {
    if (Node* s = OpenSequence(id_))
        if (Node* n = Adoptable(*s, t.id())) Place(*s, *n, s->seq->end);
    return *this;
}

SequenceHandle SequenceHandle::Join(Handle t) const {
    if (Node* s = OpenSequence(id_))
        if (Node* n = Adoptable(*s, t.id())) Place(*s, *n, s->seq->lastAt);
    return *this;
}

SequenceHandle SequenceHandle::Insert(float at, Handle t) const {
    if (Node* s = OpenSequence(id_))
        if (Node* n = Adoptable(*s, t.id())) Place(*s, *n, std::max(0.0f, at));
    return *this;
}

SequenceHandle SequenceHandle::Prepend(Handle t) const {
    if (Node* s = OpenSequence(id_))
        if (Node* n = Adoptable(*s, t.id())) {
            n->parent = s;   // counts endless loops as one
            Shift(*s, detail::SpanOf(*n));
            Place(*s, *n, 0.0);
        }
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Node* s = OpenSequence(id_)) {
        s->seq->end += std::max(0.0f, seconds);
        s->duration = s->seq->end;
    }
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (Node* s = OpenSequence(id_)) Shift(*s, std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Callback fn) const {
    if (Node* s = OpenSequence(id_)) s->seq->items.push_back({s->seq->end, nullptr, detail::MakeCall(std::move(fn)), false});
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, Callback fn) const {
    if (Node* s = OpenSequence(id_)) {
        double t = std::max(0.0f, at);
        s->seq->items.push_back({t, nullptr, detail::MakeCall(std::move(fn)), false});
        s->seq->end = std::max(s->seq->end, t);
        s->duration = s->seq->end;
    }
    return *this;
}

// ------------------------------------------------------- free functions --

Handle To(Getter<float> get, Setter<float> set, float endValue, float duration) {
    return detail::MakeProperty(std::move(get), std::move(set), endValue, duration);
}
Handle To(Getter<Vector2> get, Setter<Vector2> set, Vector2 endValue, float duration) {
    return detail::MakeProperty(std::move(get), std::move(set), endValue, duration);
}
Handle To(Getter<Vector3> get, Setter<Vector3> set, Vector3 endValue, float duration) {
    return detail::MakeProperty(std::move(get), std::move(set), endValue, duration);
}
Handle To(Getter<engine::Color> get, Setter<engine::Color> set, engine::Color endValue, float duration) {
    return detail::MakeProperty(std::move(get), std::move(set), endValue, duration);
}
Handle To(Getter<Quaternion> get, Setter<Quaternion> set, Quaternion endValue, float duration) {
    return detail::MakeProperty(std::move(get), std::move(set), endValue, duration);
}

Handle Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return Handle(detail::Create(std::make_unique<detail::ValueDriver>(from, to, std::move(onValue)), duration,
                                 detail::Options{nullptr, true}));
}

SequenceHandle Sequence() {
    Node& n = detail::NewNode();
    n.seq = std::make_unique<detail::SeqData>();
    return SequenceHandle(n.id);
}

Handle DelayedCall(float delay, Callback fn, bool ignoreTimeScale) {
    auto driver = std::make_unique<detail::CallDriver>(detail::MakeCall(std::move(fn)));
    Handle h(detail::Create(std::move(driver), delay));
    return h.SetUpdate(ignoreTimeScale).SetEase(Ease::Linear);
}

int Kill(const Object& target, bool complete) {
    TweenSystem* sys = detail::FindSys();
    const std::vector<Node*>* list = sys ? sys->WithTarget(&target) : nullptr;
    if (!list) return 0;
    // Callbacks below may start tweens on the target: work on a copy.
    Node* few[8];
    std::vector<Node*> many;
    Node** nodes = few;
    size_t size = list->size();
    if (size <= 8) {
        std::copy(list->begin(), list->end(), few);
    } else {
        many = *list;
        nodes = many.data();
    }
    int count = 0;
    for (size_t i = 0; i < size; ++i) {
        Node& n = *nodes[i];
        if (!detail::On(n, target)) continue;
        ++count;
        bool alive = detail::Alive(n);
        if (complete && alive) detail::CompleteNode(n);
        detail::KillNode(n, alive);
    }
    return count;
}

int KillAll(bool complete) {
    TweenSystem* sys = detail::FindSys();
    if (!sys) return 0;
    int count = 0;
    sys->ForEachRoot([&](Node& n) {
        if (n.killed || n.parent) return;
        ++count;
        bool alive = detail::Alive(n);
        if (complete && alive) detail::CompleteNode(n);
        detail::KillNode(n, alive);
    });
    return count;
}

bool IsTweening(const Object& target) {
    TweenSystem* sys = detail::FindSys();
    if (!sys) return false;
    if (const std::vector<Node*>* list = sys->WithTarget(&target))
        for (Node* n : *list)
            if (detail::On(*n, target) && detail::Alive(*n)) return true;
    return false;
}

int ActiveCount() {
    TweenSystem* sys = detail::FindSys();
    return sys ? sys->LiveCount() : 0;
}

void StepAll(float dt, float unscaledDt) { detail::Sys().Update(dt, unscaledDt); }

// -------------------------------------------------------------- system ---

TweenSystem::~TweenSystem() {
    if (detail::g_cache.system == this) detail::g_cache = {};
    for (Node* n : roots_)
        if (!n->parent) detail::ThePool().Release(*n);
    roots_.clear();
}

void TweenSystem::AfterRoutines() { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenSystem::Update(float dt, float unscaledDt) {
    if (updating_) return;   // StepAll from inside a callback
    updating_ = true;
    size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = roots_[i];
        if (n->killed || n->parent || n->paused) continue;
        double d = n->unscaled ? unscaledDt : dt;
        if (d <= 0) continue;
        detail::Run(*n, n->pos + d);
    }
    updating_ = false;
    Compact();
}

void TweenSystem::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    size_t w = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        Node* n = roots_[i];
        if (n->parent) continue;   // owned by its sequence now
        if (n->killed) {
            detail::ThePool().Release(*n);
            continue;
        }
        roots_[w++] = n;
    }
    roots_.resize(w);
    if (emptyTargets_ > 64 && emptyTargets_ * 2 > byTarget_.size()) {
        for (auto it = byTarget_.begin(); it != byTarget_.end();) {
            if (it->second.empty()) it = byTarget_.erase(it);
            else ++it;
        }
        emptyTargets_ = 0;
    }
}

void TweenSystem::Index(Node* n, const Object* target) {
    auto& v = byTarget_[target];
    if (v.empty() && v.capacity() > 0) --emptyTargets_;
    v.push_back(n);
}

void TweenSystem::Unindex(Node* n, const Object* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    auto& v = it->second;
    auto at = std::find(v.begin(), v.end(), n);
    if (at == v.end()) return;
    v.erase(at);
    if (v.empty()) ++emptyTargets_;
}

const std::vector<Node*>* TweenSystem::WithTarget(const Object* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &it->second;
}

int TweenSystem::LiveCount() const {
    int c = 0;
    for (const Node* n : roots_)
        if (!n->killed && !n->parent) ++c;
    return c;
}

// Scene data names loop types ("loopType": "Yoyo").
ENGINE_REGISTER_ENUM(LoopType, {{"Restart", 0}, {"Yoyo", 1}})

}  // namespace engine::tween
