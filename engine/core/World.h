#pragma once
// The world: every loaded scene, the frame loop, time, the scheduler of
// routines and tasks, and the engine systems (physics, tweens, ...).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// An engine service that takes part in the frame. Systems are created on
// first use (World::GetSystem<T>()) and live as long as the world.
class System {
public:
    virtual ~System() = default;
    virtual void EarlyFrame() {}      // 1: backend events, input
    virtual void FixedStep() {}       // 2: after FixedUpdate, once per fixed step
    virtual void AfterRoutines() {}   // 5: tweens and delayed calls
    virtual void Draw() {}            // 6: after LateUpdate
    virtual void EndOfFrame() {}      // 7: after destroys and scene changes
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

namespace detail {
struct RoutineSlot {
    Component* owner = nullptr;
    Routine::Handle handle;
    bool alive = true;
    void Stop();      // deferred while a step of it is running
    void Finish();    // frees the frame
};
struct WaitEntry {
    PromiseBase* promise = nullptr;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    int frame = 0;
    std::function<bool()> pred;
    std::exception_ptr fault;
    bool cancelled = false;
};
}  // namespace detail

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool allowSceneActivation = true;
    int priority = 0;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    Event<AsyncOperation&> completed;

private:
    friend class World;
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    double startedAt = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();
    // Run for every new world once it is current (modules install their
    // resolvers and systems this way, from a static registration).
    using CreationHook = void (*)(World&);
    static void AddCreationHook(CreationHook h);

    // ---- scenes
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene& persistentScene();
    Scene& activeScene();
    void SetActiveScene(Scene& s);
    Scene* FindScene(const std::string& name);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Destroys every object of the scene at once (hooks run, routines end silently).
    void UnloadSceneNow(Scene& s);

    // Build list: scenes loadable by name.
    void AddScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;
    const std::vector<std::string>& buildList() const { return buildOrder_; }
    // Looked up when a name is not in the build list (the scene-data loader).
    void SetSceneResolver(std::function<SceneBuilder(const std::string&)> r) { resolver_ = std::move(r); }

    void LoadScene(const std::string& name);   // single mode, at the end of this frame
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Seconds of real time an asynchronous load takes to reach 0.9.
    float simulatedLoadSeconds = 0.0f;

    // ---- frame
    void Step(float unscaledDeltaTime);
    bool inFrame() const { return inFrame_; }

    // ---- systems
    template <class S>
    S& GetSystem() {
        auto key = std::type_index(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<S&>(*it->second);
        auto s = std::make_unique<S>();
        S& ref = *s;
        AddSystem(key, std::move(s));
        return ref;
    }
    template <class S>
    S* FindSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Runs fn at the end of this frame (at once when outside a frame).
    void AtEndOfFrame(std::function<void()> fn);

    // ---- used by the object model
    void OnComponentAttached(Component& c);
    void CallHook(Component& c, void (Component::*hook)(), const char* hookName);
    void ActivateComponent(Component& c);     // Awake if needed, then OnEnable if enabled
    void DeactivateComponent(Component& c);   // OnDisable if enabled, end routines
    void MarkForDestroy(GameObject& g);
    void MarkForDestroy(Component& c);
    void DestroyLater(GameObject& g, float seconds);
    void DestroyLater(Component& c, float seconds);
    void DestroyObjectNow(GameObject& g);
    void MoveToScene(GameObject& root, Scene& to);

    // The component on whose behalf code runs now (owner of new tasks).
    Component* currentOwner = nullptr;
    struct OwnerScope {
        World& w;
        Component* prev;
        OwnerScope(World& world, Component* c) : w(world), prev(world.currentOwner) { w.currentOwner = c; }
        ~OwnerScope() { w.currentOwner = prev; }
    };

    // ---- scheduler
    void RegisterWait(detail::PromiseBase& p, detail::WaitKind kind, double seconds, std::function<bool()> pred);
    void ResumeChain(detail::PromiseBase& leaf);
    size_t pendingWaits() const { return waits_.size() + newWaits_.size(); }

    // ---- time (read through engine::Time)
    struct TimeState {
        double time = 0, unscaledTime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
        int maxFixedSteps = 8;
        int frameCount = 0;
        bool inFixed = false;
    } time;

    // ---- application state (read through engine::Application)
    struct AppState {
        int targetFrameRate = -1;
        std::string productName = "Restore Master", identifier = "com.example.restore", version = "1.0";
        std::vector<std::string> openedURLs;
        bool quit = false;
        std::string dataPath, contentPath;
    } app;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&, Scene&> activeSceneChanged;

    // Totals, for tests and benchmarks.
    int componentCount() const { return static_cast<int>(allCount_); }

private:
    friend class Scene;
    void AddSystem(std::type_index key, std::unique_ptr<System> s);
    void RunPhase(void (System::*phase)());
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void RunWaits(bool endOfFrame);
    void EndFrame();
    void ProcessDestroys();
    void ProcessSceneOps();
    void ActivateLoadedScene(const std::string& name, LoadSceneMode mode);
    SceneBuilder FindBuilder(const std::string& name);
    void Compact();
    void DestroyComponentNow(Component& c);
    void CancelChain(detail::PromiseBase* root, detail::WaitEntry* e);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::string> buildOrder_;
    std::function<SceneBuilder(const std::string&)> resolver_;
    std::vector<std::shared_ptr<AsyncOperation>> sceneOps_;
    std::string pendingSingleLoad_;

    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_, pendingStart_;
    size_t allCount_ = 0;
    bool needsCompact_ = false;

    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct Delayed {
        std::shared_ptr<LifeToken> life;
        GameObject* obj;
        Component* comp;
        double due;
    };
    std::vector<Delayed> delayed_;
    std::vector<std::function<void()>> endOfFrame_;

    std::vector<std::unique_ptr<detail::WaitEntry>> waits_, newWaits_;

    std::vector<std::unique_ptr<System>> systems_;
    // The systems in phase order; replaced, never changed, when one is added,
    // so a phase loop holding it is not shifted under it.
    std::shared_ptr<const std::vector<System*>> systemOrder_ = std::make_shared<const std::vector<System*>>();
    std::map<std::type_index, System*> systemIndex_;
    bool inFrame_ = false;
    bool inEndOfFrame_ = false;
    World* previous_ = nullptr;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return World::Current().LoadSceneAsync(name, mode);
    }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) {
        return World::Current().UnloadSceneAsync(name);
    }
    static Scene& GetActiveScene() { return World::Current().activeScene(); }
    static bool SetActiveScene(Scene& s) {
        World::Current().SetActiveScene(s);
        return true;
    }
    static Scene* GetSceneByName(const std::string& name) { return World::Current().FindScene(name); }
    static int sceneCount();
    static int sceneCountInBuildSettings() { return static_cast<int>(World::Current().buildList().size()); }
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (auto& s : World::Current().scenes())
        for (auto& o : s->objects()) {
            if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* c = o->template GetComponent<T>()) return c;
        }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto& s : World::Current().scenes())
        for (auto& o : s->objects()) {
            if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* c : o->template GetComponents<T>()) out.push_back(c);
        }
    return out;
}

}  // namespace engine
