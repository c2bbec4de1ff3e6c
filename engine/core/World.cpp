/*
 * Drives a game world frame by frame: Step advances the clock, runs component hooks and system
 * phases in a fixed order, resumes waiting coroutines, and leaves destruction and scene changes to
 * EndFrame. Scenes own objects and objects own components, while the update and start lists hold
 * plain pointers, so the destroy functions flag what dies and compact those lists before freeing
 * it. A coroutine that waits gets an entry from RegisterWait; RunWaits decides when it is due,
 * ResumeChain resumes it, and AfterRootStep frees what has ended. The shared currentOwner, set by
 * OwnerScope around hooks and resumed coroutines, gives new tasks their component and makes
 * MarkForDestroy defer.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/CallbackList.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The world that the static lookups resolve to. Step puts back the one it found and the destructor
// puts back the one that was current at construction, so worlds can be nested.
World* g_current = nullptr;

void LogFault(const std::string& where, const std::string& objName, std::exception_ptr e) {
    Log::Error(Format("Exception in {0} on '{1}': {2}", where, objName, detail::DescribeException(e)));
}
}  // namespace

// Rethrows the exception to recover its type, so the pointer must not be null. Handlers are tried
// in order, which is why the prefixed MissingReference text comes before the general ones.
std::string detail::DescribeException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const MissingReference& m) {
        return std::string("MissingReferenceException: ") + m.what();
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown exception";
    }
}

// ------------------------------------------------------------ scheduling ---

namespace detail {

PromiseBase::PromiseBase() = default;
// The wait entry holds a plain pointer to this promise. Flagging it here makes RunWaits skip the
// entry instead of following a pointer into a freed frame.
PromiseBase::~PromiseBase() {
    if (wait) wait->cancelled = true;
}

void RegisterWait(PromiseBase& p, WaitKind kind, double seconds, std::function<bool()> pred) {
    World::Current().RegisterWait(p, kind, seconds, std::move(pred));
}

// Rethrows what a wait predicate threw, as stored by RunWaits. The field is emptied before the
// throw, so a fault surfaces once and does not hit the next wait.
void ThrowIfWaitFaulted(PromiseBase& p) {
    if (p.waitFault) std::rethrow_exception(std::exchange(p.waitFault, nullptr));
}

// Ties a new task to the component whose code is running. Outside a hook or a world the owner
// stays unset, and RunWaits then never ends the task because of a dead component.
void CaptureOwner(PromiseBase& p) {
    World* w = World::TryCurrent();
    if (w && w->currentOwner) {
        p.ownerComp = w->currentOwner;
        p.owner = w->currentOwner->life();
    }
}

// ownerComp is a plain pointer that can outlive its component, so the life token is tested before
// the pointer is followed. OwnerType does the same.
static std::string OwnerName(PromiseBase& p) {
    if (p.ownerComp && p.owner && p.owner->alive) return p.ownerComp->name();
    return "(no object)";
}
static std::string OwnerType(PromiseBase& p) {
    if (p.ownerComp && p.owner && p.owner->alive) return p.ownerComp->TypeName();
    return "";
}

// Logs, for instance, "task of" plus the type name, or just "task" when the owner is gone.
// Clearing exc keeps the same fault from being reported again.
void ReportUnobserved(PromiseBase& p, const char* what) {
    std::string t = OwnerType(p);
    LogFault(t.empty() ? std::string(what) : std::string(what) + " of " + t, OwnerName(p), p.exc);
    p.exc = nullptr;
}

// Settles a root coroutine after each of its steps; the caller must have cleared running first, or
// Finish would only defer again. A root with a slot is a component routine and is freed through
// that slot; one without is a task, freed here only if it is detached.
void AfterRootStep(PromiseBase* root) {
    if (root->slot) {
        if (root->handle.done()) {
            if (root->exc) {
                std::string t = OwnerType(*root);
                LogFault("routine of " + t, OwnerName(*root), root->exc);
                root->exc = nullptr;
            }
            root->slot->Finish();
        } else if (root->stopRequested) {
            root->slot->Finish();
        }
        // Finish may have destroyed the frame that root lives in, so root is not read after it.
        return;
    }
    // A finished task that is still held keeps its frame and its exception for the holder; a
    // detached one has no holder, so its fault is logged and its frame freed here.
    if (root->handle.done()) {
        if (root->detached) {
            if (root->exc) ReportUnobserved(*root, "task");
            root->handle.destroy();
        }
    } else if (root->stopRequested) {
        // A held task that was stopped is only marked, because its holder still refers to the
        // frame. RunWaits then drops any wait it registers.
        if (root->detached) root->handle.destroy();
        else root->abandoned = true;
    }
}

void RoutineSlot::Stop() { Finish(); }

// A routine that is running now (it stopped itself, or deactivated its own
// object) is freed once its step returns.
void RoutineSlot::Finish() {
    // Cleared even when the freeing is deferred, so RoutineHandle::running() is false at once and
    // the owner's list can drop the slot.
    alive = false;
    // The handle is emptied when the frame is destroyed, which makes repeated calls harmless.
    // Several paths may finish the same slot, such as StopAllRoutines followed by the destroy
    // pass.
    if (!handle) return;
    // A coroutine frame must not be destroyed while it executes. The request is picked up by
    // AfterRootStep when the step returns.
    if (handle.promise().running) {
        handle.promise().stopRequested = true;
        return;
    }
    // Destroying the frame may free this slot (the frame holds it): touch nothing after.
    std::exchange(handle, {}).destroy();
}

}  // namespace detail

bool RoutineHandle::running() const { return slot_ && slot_->alive && slot_->handle && !slot_->handle.done(); }

void World::RegisterWait(detail::PromiseBase& p, detail::WaitKind kind, double seconds,
                         std::function<bool()> pred) {
    // New entries go to newWaits_, not waits_, because a coroutine resumed by RunWaits often
    // registers its next wait while that loop is still going over waits_.
    auto e = std::make_unique<detail::WaitEntry>();
    e->promise = &p;
    e->kind = kind;
    // The frame of registration keeps the timed, next-frame and predicate waits from completing in
    // the frame that made them.
    e->frame = time.frameCount;
    e->pred = std::move(pred);
    // Durations become absolute times: 0.5 seconds asked for at time 10 is due at 10.5. Scaled
    // waits stand still while timeScale is 0; real-time waits go on.
    if (kind == detail::WaitKind::ScaledTime) e->until = time.time + seconds;
    if (kind == detail::WaitKind::RealTime) e->until = time.unscaledTime + seconds;
    // A promise has at most one live wait, so a newer one retires the older.
    if (p.wait) p.wait->cancelled = true;
    p.wait = e.get();
    newWaits_.push_back(std::move(e));
}

// Resumes the innermost coroutine of a chain on behalf of the root's owner. The root is looked up
// first because the leaf may finish and be freed during the resume.
void World::ResumeChain(detail::PromiseBase& leaf) {
    detail::PromiseBase* root = leaf.Root();
    // Cleared before the resume, since the resumed code may register a new wait that must not be
    // wiped afterwards.
    leaf.wait = nullptr;
    // While this is set, a routine that stops itself is only asked to stop, and AfterRootStep
    // frees it below.
    root->running = true;
    Component* owner = (root->owner && root->owner->alive) ? root->ownerComp : nullptr;
    {
        OwnerScope scope(*this, owner);
        leaf.handle.resume();
    }
    root->running = false;
    detail::AfterRootStep(root);
}

// Ends a chain whose owner is dead without resuming it. The entry is unlinked before the frame
// goes, and a task that is still held is marked abandoned rather than freed under its holder.
void World::CancelChain(detail::PromiseBase* root, detail::WaitEntry* e) {
    e->cancelled = true;
    e->promise->wait = nullptr;
    if (root->slot) root->slot->Finish();
    else if (root->detached) root->handle.destroy();
    else root->abandoned = true;
}

// Runs twice a frame: with false after Update, and with true at the start of EndFrame for the
// end-of-frame waits. An end-of-frame wait registered during Update is therefore served in the
// same frame, while waits made inside this loop are first looked at by a later call.
void World::RunWaits(bool endOfFrame) {
    for (auto& e : newWaits_) waits_.push_back(std::move(e));
    newWaits_.clear();
    using K = detail::WaitKind;
    // Finished and cancelled entries stay in place, flagged, until the loop ends. Resumed code may
    // cancel other entries, and this way neither the index nor the entry pointers shift.
    for (size_t i = 0; i < waits_.size(); ++i) {
        detail::WaitEntry* e = waits_[i].get();
        if (e->cancelled) continue;
        if (endOfFrame != (e->kind == K::EndOfFrame)) continue;
        detail::PromiseBase* root = e->promise->Root();
        // A task that never had an owner passes this test and keeps running; only one whose
        // component has died is cancelled.
        if (root->owner && !root->owner->alive) {
            CancelChain(root, e);
            continue;
        }
        if (root->abandoned) {
            e->cancelled = true;
            e->promise->wait = nullptr;
            continue;
        }
        bool ready = false;
        // An entry made in frame 7 is ready in frame 8 at the earliest, even when its duration is
        // zero or negative.
        bool later = time.frameCount > e->frame;
        switch (e->kind) {
            case K::NextFrame: ready = later; break;
            // Time is a sum of float steps, so the small margin lets 10.4999996 count as 10.5
            // instead of costing another frame.
            case K::ScaledTime: ready = later && time.time + 1e-6 >= e->until; break;
            case K::RealTime: ready = later && time.unscaledTime + 1e-6 >= e->until; break;
            case K::Until:
            case K::While:
                if (later) {
                    Component* owner = (root->owner && root->owner->alive) ? root->ownerComp : nullptr;
                    OwnerScope scope(*this, owner);
                    try {
                        // An empty predicate counts as true, which ends an Until wait and keeps a
                        // While wait going.
                        bool v = e->pred ? e->pred() : true;
                        ready = e->kind == K::Until ? v : !v;
                    } catch (...) {
                        // A throwing predicate ends the wait, so that the coroutine is resumed and
                        // ThrowIfWaitFaulted can raise the exception inside it, where it can be
                        // caught.
                        e->promise->waitFault = std::current_exception();
                        ready = true;
                    }
                }
                break;
            case K::EndOfFrame: ready = true; break;
        }
        if (!ready) continue;
        // Marked before the resume so the entry is used once; the sweep after the loop removes it.
        e->cancelled = true;
        ResumeChain(*e->promise);
    }
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](auto& e) { return e->cancelled; }),
                 waits_.end());
}

// The first step runs inside this call, up to the first wait, so the returned handle may already
// belong to a finished routine. An empty routine gives an empty handle silently; a destroyed
// component or inactive object also logs a warning.
RoutineHandle Component::StartRoutine(Routine r) {
    if (!r.valid()) return {};
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                            gameObject_->name));
        return {};
    }
    auto slot = std::make_shared<detail::RoutineSlot>();
    slot->owner = this;
    slot->handle = r.Release();
    auto& p = slot->handle.promise();
    // The frame keeps a share of its slot, so AfterRootStep can use the plain slot pointer for as
    // long as the frame exists.
    p.slot = slot.get();
    p.slotKeep = slot;
    p.owner = life();
    p.ownerComp = this;
    // Slots of ended routines are swept here, so a component that keeps starting short routines
    // does not gather dead ones.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->alive; }),
                    routines_.end());
    routines_.push_back(slot);
    World& w = World::Current();
    // Set for the first step too, so a routine that stops itself before its first wait is not
    // destroyed while executing.
    p.running = true;
    {
        World::OwnerScope scope(w, this);
        slot->handle.resume();
    }
    p.running = false;
    // This may free the frame, and p with it. The local slot is a separate share and stays valid
    // for the return value.
    detail::AfterRootStep(&p);
    return RoutineHandle(slot);
}

void Component::StopRoutine(RoutineHandle& h) {
    // The cast picks the const overload; without it this function would call itself.
    StopRoutine(static_cast<const RoutineHandle&>(h));
    h.reset();
}

void Component::StopRoutine(const RoutineHandle& h) {
    // An empty handle, or one for a routine of another component, is ignored.
    if (h.slot() && h.slot()->owner == this) h.slot()->Stop();
}

void Component::StopAllRoutines() {
    // Stopping can destroy frames, and destructors of their locals may start or stop routines
    // here. The copy keeps the loop and the slots valid meanwhile.
    auto list = routines_;
    for (auto& s : list) s->Stop();
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->alive; }),
                    routines_.end());
}

// ------------------------------------------------------------------ world ---

namespace {
// A local static is built on first use, so hooks can be registered from static initialisers in
// other source files whatever order those run in.
std::vector<World::CreationHook>& CreationHooks() {
    static std::vector<World::CreationHook> h;
    return h;
}
}  // namespace

void World::AddCreationHook(CreationHook h) { CreationHooks().push_back(h); }

// The world becomes current before the creation hooks run, so they can call World::Current(). The
// persistent scene is made first and is neither found by FindScene nor removed by UnloadSceneNow.
World::World() : previous_(g_current) {
    g_current = this;
    auto p = std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", -1));
    p->persistent_ = true;
    persistent_ = p.get();
    scenes_.push_back(std::move(p));
    for (auto h : CreationHooks()) h(*this);
}

// Tears down without calling OnDisable or OnDestroy: objects are flagged destroyed and their
// routines finished before anything is freed.
World::~World() {
    g_current = this;
    // Scenes go first, while the systems their components talk to still exist.
    std::vector<Scene*> order;
    for (auto& s : scenes_) order.push_back(s.get());
    std::reverse(order.begin(), order.end());
    for (Scene* s : order) {
        for (auto& o : s->objects_) {
            o->destroyed_ = true;
            for (auto& c : o->components_) {
                c->destroyed_ = true;
                for (auto& r : c->routines_) r->Finish();
            }
        }
    }
    // Task chains still waiting go with the world: detached ones are freed
    // (the tasks they await with them), held ones are left to their holders.
    for (auto* list : {&waits_, &newWaits_})
        for (auto& w : *list) {
            if (w->cancelled) continue;
            w->cancelled = true;
            w->promise->wait = nullptr;
            detail::PromiseBase* root = w->promise->Root();
            // Coroutines with a slot belong to the component pass above, not to this one.
            if (root->slot) continue;
            if (root->detached) root->handle.destroy();
            else root->abandoned = true;
        }
    updaters_.clear();
    lateUpdaters_.clear();
    fixedUpdaters_.clear();
    pendingStart_.clear();
    scenes_.clear();
    // Wait entries outlive the scenes, because a promise freed along with a component writes to
    // its entry if it still has one.
    waits_.clear();
    newWaits_.clear();
    systems_.clear();
    g_current = previous_;
}

// Throws when there is no world. Code that may run without one, such as CaptureOwner, uses
// TryCurrent and tests for null.
World& World::Current() {
    if (!g_current) throw std::logic_error("no engine world exists");
    return *g_current;
}
World* World::TryCurrent() { return g_current; }

// A system added during a phase first takes part in the next phase, because AddSystem puts a new
// list in place and this loop keeps the old one.
void World::RunPhase(void (System::*phase)()) {
    auto order = systemOrder_;   // kept alive: a phase may add a system
    for (System* sys : *order) (sys->*phase)();
}

void World::AddSystem(std::type_index key, std::unique_ptr<System> s) {
    systemIndex_[key] = s.get();
    systems_.push_back(std::move(s));
    // The sort is stable, so systems of equal order keep their creation order. Adding one of order
    // -5 to two of order 0 puts it ahead of both.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    auto order = std::make_shared<std::vector<System*>>();
    for (auto& sys : systems_) order->push_back(sys.get());
    systemOrder_ = std::move(order);
}

// Does not make the scene active. A negative index is looked up by name and stays -1 for a scene
// outside the build list. The returned reference survives later additions, since scenes are held
// by pointer.
Scene& World::CreateScene(std::string name, int buildIndex) {
    if (buildIndex < 0) buildIndex = BuildIndexOf(name);
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), buildIndex)));
    return *scenes_.back();
}

Scene& World::persistentScene() { return *persistent_; }

Scene& World::activeScene() {
    // Created on demand, so callers get a scene even before the first load or after the last one
    // is unloaded.
    if (!active_) active_ = &CreateScene("Untitled");
    return *active_;
}

void World::SetActiveScene(Scene& s) {
    Scene* old = active_;
    active_ = &s;
    // Raised only when one active scene gives way to a different one, not when there was none
    // before.
    if (old && old != &s) activeSceneChanged.Invoke(*old, s);
}

Scene* World::FindScene(const std::string& name) {
    for (auto& s : scenes_)
        if (s->name() == name && !s->persistent_) return s.get();
    return nullptr;
}

// Adding a name again replaces its builder but keeps its build index.
void World::AddScene(const std::string& name, SceneBuilder builder) {
    if (!builders_.count(name)) buildOrder_.push_back(name);
    builders_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return builders_.count(name) || (resolver_ && resolver_(name));
}

int World::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildOrder_.size(); ++i)
        if (buildOrder_[i] == name) return static_cast<int>(i);
    return -1;
}

SceneBuilder World::FindBuilder(const std::string& name) {
    auto it = builders_.find(name);
    // An added builder wins over the resolver. An empty result means the scene cannot be built,
    // which ActivateLoadedScene reports.
    if (it != builders_.end()) return it->second;
    if (resolver_) return resolver_(name);
    return {};
}

void World::UnloadSceneNow(Scene& s) {
    if (&s == persistent_) return;
    s.loaded_ = false;
    // Taken as a separate list, since each destroy removes objects from the scene's own.
    auto roots = s.GetRootGameObjects();
    for (GameObject* g : roots) DestroyObjectNow(*g);
    // Objects made by OnDestroy hooks go with the scene too.
    while (!s.objects_.empty()) DestroyObjectNow(*s.objects_.front()->transform().root()->gameObject_);
    if (active_ == &s) active_ = nullptr;
    // Raised while the Scene still exists, so listeners can read it; the erase below frees it.
    sceneUnloaded.Invoke(s);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &s; });
    if (it != scenes_.end()) scenes_.erase(it);
    // Falls back to the earliest remaining ordinary scene. With none left active_ stays null, and
    // activeScene() makes one when asked.
    if (!active_)
        for (auto& other : scenes_)
            if (!other->persistent_) {
                active_ = other.get();
                break;
            }
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error(Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings.",
                          name));
        return;
    }
    // Within a frame only the name is kept, so the last of several calls wins. Outside a frame the
    // load happens before this returns.
    if (inFrame_) pendingSingleLoad_ = name;
    else ActivateLoadedScene(name, LoadSceneMode::Single);
}

// Only queues the request; ProcessSceneOps does the work. Returns null for an unknown name, so the
// result must be tested before use.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error(Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings.",
                          name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->mode = mode;
    op->startedAt = time.unscaledTime;
    sceneOps_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(const std::string& name) {
    if (!FindScene(name)) {
        Log::Error(Format("Scene '{0}' is not loaded and cannot be unloaded.", name));
        return nullptr;
    }
    // Only the name is stored. The scene is looked up again when the operation is processed, and
    // it still completes if the scene has gone by then.
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->unload = true;
    sceneOps_.push_back(op);
    return op;
}

void World::ActivateLoadedScene(const std::string& name, LoadSceneMode mode) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Error(Format("Scene '{0}' couldn't be loaded.", name));
        return;
    }
    // Built aside first, so that a scene that fails to build leaves the loaded
    // ones as they were; nothing of it has run a hook yet.
    std::unique_ptr<Scene> fresh(new Scene(*this, name, BuildIndexOf(name)));
    Scene& s = *fresh;
    Scene* previous = active_;
    if (mode == LoadSceneMode::Single) active_ = &s;   // objects the builder makes go into it
    s.BeginLoad();
    std::string fault;
    try {
        builder(s);
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (...) {
        fault = "unknown exception";
    }
    // Put back on success as well as on failure, so the unloading below starts from the state
    // before the build.
    active_ = previous;
    if (!fault.empty()) {
        Log::Error(Format("Scene '{0}' failed to load: {1}", name, fault));
        s.loading_ = false;
        s.loaded_ = false;
        while (!s.objects_.empty()) DestroyObjectNow(*s.objects_.front()->transform().root()->gameObject_);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // Collected first, because UnloadSceneNow erases from scenes_. The new scene is not in
        // that list yet, so it cannot be unloaded here or picked as the fallback active scene.
        std::vector<Scene*> old;
        for (auto& o : scenes_)
            if (!o->persistent_) old.push_back(o.get());
        for (Scene* o : old) UnloadSceneNow(*o);
    }
    // Moving the owning pointer leaves the Scene where it is, so s stays valid.
    scenes_.push_back(std::move(fresh));
    if (mode == LoadSceneMode::Single) SetActiveScene(s);
    // Awake and OnEnable run once the scene is listed and, in single mode, active, so hooks can
    // find it. sceneLoaded follows them but comes before Start, which waits for RunStarts.
    s.EndLoad();
    sceneLoaded.Invoke(s, mode);
}

void World::ProcessSceneOps() {
    if (!pendingSingleLoad_.empty()) {
        // Emptied before the load, so a LoadScene call made by an Awake in the new scene is kept
        // for the next frame instead of being wiped.
        std::string name = std::exchange(pendingSingleLoad_, {});
        ActivateLoadedScene(name, LoadSceneMode::Single);
    }
    // In request order; an operation held before activation holds the later ones.
    while (!sceneOps_.empty()) {
        auto op = sceneOps_.front();
        if (op->unload) {
            if (Scene* s = FindScene(op->sceneName)) UnloadSceneNow(*s);
            op->progress_ = 1;
            op->done_ = true;
            // Removed before completed is raised, so a listener may queue further operations. The
            // local op keeps this one alive meanwhile.
            sceneOps_.erase(sceneOps_.begin());
            op->completed.Invoke(*op);
            continue;
        }
        // Progress runs to 0.9 while loading and becomes 1 on activation. With a simulated load of
        // 2 seconds, 1 second after the request gives 0.45; a setting of zero or less gives 0.9 at
        // once.
        float p = simulatedLoadSeconds <= 0
                      ? 0.9f
                      : static_cast<float>(std::min(0.9, (time.unscaledTime - op->startedAt) /
                                                             simulatedLoadSeconds * 0.9));
        // Progress never goes backwards, even if simulatedLoadSeconds is raised during the load.
        op->progress_ = std::max(op->progress_, p);
        if (op->progress_ < 0.9f || !op->allowSceneActivation) break;
        sceneOps_.erase(sceneOps_.begin());
        ActivateLoadedScene(op->sceneName, op->mode);
        op->progress_ = 1;
        op->done_ = true;
        op->completed.Invoke(*op);
    }
}

// Moves root and its whole subtree by handing over the owning pointers. Addresses stay the same,
// no hooks run, and the moved objects are appended to the target in their former relative order.
void World::MoveToScene(GameObject& root, Scene& to) {
    Scene& from = *root.scene_;
    if (&from == &to) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject_);
    }
    std::unordered_set<GameObject*> set(subtree.begin(), subtree.end());
    // Keep scene order: move in the order the source scene holds them.
    std::vector<std::unique_ptr<GameObject>> keep, moved;
    for (auto& o : from.objects_) (set.count(o.get()) ? moved : keep).push_back(std::move(o));
    from.objects_ = std::move(keep);
    for (auto& o : moved) {
        o->scene_ = &to;
        to.objects_.push_back(std::move(o));
    }
}

// ----------------------------------------------------------- components ---

void World::OnComponentAttached(Component& c) {
    ++allCount_;
    // A component is listed only for the hooks its mask names, so the update loops do not visit
    // the rest.
    if (c.hooks_ & kHookUpdate) updaters_.push_back(&c);
    if (c.hooks_ & kHookLateUpdate) lateUpdaters_.push_back(&c);
    if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.push_back(&c);
    // Transforms are never queued for Start.
    if (!dynamic_cast<Transform*>(&c)) pendingStart_.push_back(&c);
}

void World::CallHook(Component& c, void (Component::*hook)(), const char* hookName) {
    // Tasks created in the hook belong to c, and destroys it requests are deferred. The previous
    // owner returns afterwards, so hooks can be nested.
    OwnerScope scope(*this, &c);
    try {
        (c.*hook)();
    } catch (...) {
        LogFault(c.TypeName() + "." + hookName, c.gameObject_ ? c.gameObject_->name : "?", std::current_exception());
    }
}

void World::ActivateComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that leads back here does not run twice. An Awake that
        // throws still counts as done.
        c.awoken_ = true;
        CallHook(c, &Component::Awake, "Awake");
    }
    // Awake may have destroyed the component or deactivated its object, so both are tested again
    // before OnEnable.
    if (c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        CallHook(c, &Component::OnEnable, "OnEnable");
    }
}

void World::DeactivateComponent(Component& c) {
    // enabledCalled_ pairs the two hooks: OnDisable runs only after an OnEnable, and once for
    // each.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
    // Outside the test above, so routines end even on a component that was never enabled.
    c.StopAllRoutines();
}

void World::MarkForDestroy(GameObject& g) {
    // Repeated requests are ignored. The queue below holds Refs, so an object that dies earlier,
    // for instance with its scene, is simply skipped in ProcessDestroys.
    if (g.destroyed_ || g.destroyPending_) return;
    g.destroyPending_ = true;
    // Inside a hook (a copy removing itself in Awake while a scene loads
    // outside a frame) the caller is still on the stack: wait for the frame end.
    if (inFrame_ || currentOwner) destroyObjects_.push_back(Ref<GameObject>(g));
    else DestroyObjectNow(g);
}

void World::MarkForDestroy(Component& c) {
    if (c.destroyed_ || c.destroyPending_) return;
    // Hierarchy code follows transform_ without a null test, so an object must keep its transform
    // for its whole life.
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("Destroying the transform of an object is not allowed; destroy the object instead.");
        return;
    }
    c.destroyPending_ = true;
    if (inFrame_ || currentOwner) destroyComponents_.push_back(Ref<Component>(c));
    else DestroyComponentNow(c);
}

void World::DestroyLater(GameObject& g, float seconds) {
    // The due time is in scaled time, so the countdown stops while timeScale is 0. The life token
    // lets ProcessDestroys drop the entry if the object dies first.
    delayed_.push_back({g.life(), &g, nullptr, time.time + seconds});
}
void World::DestroyLater(Component& c, float seconds) {
    delayed_.push_back({c.life(), nullptr, &c, time.time + seconds});
}

// Destroys root and its subtree in separate passes: flag everything, OnDisable, OnDestroy, end
// routines and mark dead, then unlink, compact and free. Memory goes last, so hooks in one object
// can still reach the others.
void World::DestroyObjectNow(GameObject& root) {
    if (root.destroyed_) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        auto& ch = g->transform_->children_;
        // Pushed in reverse so the stack yields parents before children and siblings in their own
        // order.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
    // The whole subtree is flagged before any hook runs, so a hook that destroys a parent or child
    // returns early instead of starting a second teardown.
    for (GameObject* g : subtree) g->destroyed_ = true;
    for (GameObject* g : subtree) {
        if (!g->activeInHierarchy_) continue;
        // An index loop, because a hook may add a component and reallocate the vector.
        for (size_t i = 0; i < g->components_.size(); ++i) DeactivateComponent(*g->components_[i]);
    }
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            // Components that never ran Awake get no OnDestroy.
            if (c.awoken_ && !c.destroyed_) CallHook(c, &Component::OnDestroy, "OnDestroy");
        }
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            c->destroyed_ = true;
            // Catches routines that the OnDisable pass left, since that pass skips inactive
            // objects.
            for (auto& r : c->routines_) r->Finish();
            c->routines_.clear();
            c->MarkDead();
        }
        g->MarkDead();
    }
    // Takes the root out of its parent's child list, which may belong to a surviving object.
    root.transform_->Unlink();
    needsCompact_ = true;
    // Must come before the objects are freed, because Compact reads the destroyed flag through the
    // listed pointers.
    Compact();
    std::unordered_set<GameObject*> set(subtree.begin(), subtree.end());
    Scene& s = *root.scene_;
    std::vector<std::unique_ptr<GameObject>> dying;
    auto& objs = s.objects_;
    // Survivors keep their scene order. The dying objects leave the list before their destructors
    // run, so those see a scene without them.
    auto mid = std::stable_partition(objs.begin(), objs.end(), [&](auto& o) { return !set.count(o.get()); });
    for (auto it = mid; it != objs.end(); ++it) dying.push_back(std::move(*it));
    objs.erase(mid, objs.end());
    allCount_ -= 0;
    dying.clear();
}

// Follows the order of DestroyObjectNow for one component: OnDisable, OnDestroy, end routines,
// mark dead, compact, free.
void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    GameObject& g = *c.gameObject_;
    if (g.activeInHierarchy_) DeactivateComponent(c);
    if (c.awoken_) CallHook(c, &Component::OnDestroy, "OnDestroy");
    c.destroyed_ = true;
    for (auto& r : c.routines_) r->Finish();
    c.routines_.clear();
    c.MarkDead();
    needsCompact_ = true;
    Compact();
    auto it = std::find_if(g.components_.begin(), g.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != g.components_.end()) {
        // Held in a local until the erase is done, so the destructor runs when the component list
        // is whole again.
        std::unique_ptr<Component> dying = std::move(*it);
        g.components_.erase(it);
    }
}

void World::Compact() {
    // The flag makes the frequent calls cheap when nothing has died since the last sweep.
    if (!needsCompact_) return;
    needsCompact_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_, &pendingStart_}) {
        size_t before = list->size();
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
        if (list == &pendingStart_) continue;
        (void)before;
    }
}

void World::ProcessDestroys() {
    if (!delayed_.empty()) {
        std::vector<Delayed> keep;
        std::vector<Delayed> due;
        for (auto& d : delayed_) {
            // An entry whose target is already dead is dropped here, before its plain pointer is
            // used.
            if (!d.life->alive) continue;
            (time.time + 1e-6 >= d.due ? due : keep).push_back(d);
        }
        delayed_ = std::move(keep);
        for (auto& d : due) {
            if (!d.life->alive) continue;
            if (d.obj) MarkForDestroy(*d.obj);
            else MarkForDestroy(*d.comp);
        }
    }
    // OnDestroy may ask for more destroys, so this repeats until both queues are empty. Each batch
    // is moved out first, which leaves the queues free to grow meanwhile.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) DestroyComponentNow(*p);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& g : objs)
            if (GameObject* p = g.get()) DestroyObjectNow(*p);
    }
}

void World::AtEndOfFrame(std::function<void()> fn) {
    // While the queue is being drained fn runs at once. After that, for instance from an OnDestroy
    // in ProcessDestroys, it is queued for the end of the next frame.
    if (inFrame_ && !inEndOfFrame_) endOfFrame_.push_back(std::move(fn));
    else fn();
}

// ------------------------------------------------------------------ frame --

void World::RunStarts() {
    size_t n = pendingStart_.size();
    std::vector<Component*> later;
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_) continue;
        // An inactive or disabled component stays queued, so its Start comes in the first frame
        // that finds it enabled.
        if (c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            CallHook(*c, &Component::Start, "Start");
        } else {
            later.push_back(c);
        }
    }
    // Components added by a Start wait for the next frame.
    for (size_t i = n; i < pendingStart_.size(); ++i) later.push_back(pendingStart_[i]);
    pendingStart_ = std::move(later);
}

void World::RunUpdates(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // The count is fixed up front, so components added by a hook are left out of this pass, and
    // indexing survives a reallocation.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // The started_ test keeps Update and FixedUpdate from running before Start. As fixed steps
        // come before RunStarts, a new component gets its first FixedUpdate in a later frame than
        // its Start.
        if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        CallHook(*c, hook, name);
    }
}

// Runs as many whole fixed steps as fit in the elapsed game time. With a step of 0.02 and a first
// frame of 0.05, two steps run and the remaining 0.01 carries over. A step of zero or less turns
// fixed updates off.
void World::RunFixedSteps() {
    float fixed = time.fixedDeltaTime;
    if (fixed <= 0) return;
    int steps = 0;
    float frameDelta = time.deltaTime;
    while (time.fixedTime + fixed <= time.time + 1e-7) {
        // With 8 steps of 0.02 a frame simulates at most 0.16 seconds; any backlog beyond that is
        // given up.
        if (steps >= time.maxFixedSteps) {
            time.fixedTime = time.time;   // drop the backlog rather than spiral
            break;
        }
        time.fixedTime += fixed;
        time.inFixed = true;
        // Code that reads deltaTime during a fixed step sees the step length. The frame's value is
        // put back after each step.
        time.deltaTime = fixed;
        RunUpdates(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
        RunPhase(&System::FixedStep);
        time.inFixed = false;
        time.deltaTime = frameDelta;
        ++steps;
    }
}

// Advances the world by one frame of dt real seconds. A negative dt counts as zero: the clocks
// stand still, but the frame still runs and is counted.
void World::Step(float dt) {
    if (dt < 0) dt = 0;
    World* prev = g_current;
    g_current = this;
    inFrame_ = true;
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    // The cap applies before the scale: a dt of 0.5 with a maximum of 0.25 and a scale of 2 gives
    // 0.5. unscaledTime above takes the full dt.
    time.deltaTime = std::min(dt, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    RunPhase(&System::EarlyFrame);
    RunFixedSteps();
    // Comes before the updates, so a component runs Start and its first Update in the same frame.
    RunStarts();
    RunUpdates(updaters_, &Component::Update, "Update");
    RunWaits(false);
    RunPhase(&System::AfterRoutines);
    RunUpdates(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
    RunPhase(&System::Draw);
    EndFrame();
    inFrame_ = false;
    g_current = prev;
}

void World::EndFrame() {
    RunWaits(true);
    inEndOfFrame_ = true;
    // Drained before destroys and scene changes, so these calls still find the objects of this
    // frame.
    while (!endOfFrame_.empty()) {
        auto fns = std::move(endOfFrame_);
        endOfFrame_.clear();
        for (auto& f : fns) detail::InvokeGuarded(nullptr, "end-of-frame call", f);
    }
    inEndOfFrame_ = false;
    ProcessDestroys();
    ProcessSceneOps();
    // The scene changes above run Awake and other hooks, which may ask for destroys; this second
    // pass carries them out in the same frame.
    ProcessDestroys();
    Compact();
    RunPhase(&System::EndOfFrame);
}

// ------------------------------------------------------------------ scene --

Scene::Scene(World& w, std::string name, int buildIndex) : world_(&w), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children before parents is not needed: transforms only hold plain pointers.
    objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // With a parent the object goes into the parent's scene, whichever scene the call was made on,
    // so a subtree stays within one scene.
    Scene* target = parent ? parent->gameObject().scene_ : this;
    auto g = std::unique_ptr<GameObject>(new GameObject(*target, std::move(name)));
    GameObject& ref = *g;
    auto t = std::make_unique<Transform>();
    ref.transform_ = t.get();
    t->gameObject_ = &ref;
    ref.components_.push_back(std::move(t));
    // Counted by hand because the transform is added directly, without OnComponentAttached.
    ++world_->allCount_;
    if (parent) {
        ref.transform_->parent_ = parent;
        parent->children_.push_back(ref.transform_);
        // A child of an inactive parent starts inactive.
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    target->objects_.push_back(std::move(g));
    return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_->parent_) out.push_back(o.get());
    return out;
}

int Scene::rootCount() const {
    int n = 0;
    for (auto& o : objects_)
        if (!o->transform_->parent_) ++n;
    return n;
}

void Scene::EndLoad() {
    loading_ = false;
    // A snapshot of Refs: hooks may destroy listed objects, which then read as null, or create new
    // ones, which this pass does not visit.
    std::vector<Ref<GameObject>> order;
    order.reserve(objects_.size());
    for (auto& o : objects_) order.emplace_back(*o);
    for (auto& r : order) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy_) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            // An earlier component's hook may have deactivated the object, in which case the
            // remaining ones are not activated now.
            if (!g->activeInHierarchy_) break;
            world_->ActivateComponent(*g->components_[i]);
        }
    }
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Current().scenes())
        if (s.get() != &World::Current().persistentScene()) ++n;
    return n;
}

void SceneManager::LoadScene(int buildIndex) {
    // Translates the index to a name, so the load follows the same path as one by name. An index
    // outside the list is logged and ignored.
    auto& list = World::Current().buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error(Format("Cannot load scene: invalid scene index {0}.", buildIndex));
        return;
    }
    World::Current().LoadScene(list[static_cast<size_t>(buildIndex)]);
}

// ------------------------------------------------------------- callbacks ---

namespace detail {
void InvokeGuarded(Object* owner, const char* what, const std::function<void()>& fn) {
    World* w = World::TryCurrent();
    Component* comp = dynamic_cast<Component*>(owner);
    std::optional<World::OwnerScope> scope;
    // Without a component owner the current one is left in place, which is why the scope is
    // optional.
    if (w && comp) scope.emplace(*w, comp);
    try {
        fn();
    } catch (...) {
        std::string name = owner ? owner->DebugName() : std::string("(no object)");
        LogFault(what, name, std::current_exception());
    }
}
}  // namespace detail

void CallbackList::Invoke() {
    // Works on a copy, so a callback may change the list while it runs. The persistent calls come
    // before those in runtime_.
    auto calls = persistent_;
    for (auto& c : calls) {
        if (!c.call) continue;
        Object* target = c.target.get();
        if (!target) continue;   // its object was destroyed: the call is skipped
        detail::InvokeGuarded(target, "callback", c.call);
    }
    runtime_.Invoke();
}

}  // namespace engine
