#pragma once
// A component that keeps one instance of itself for the whole process: the
// first one created wins and survives scene loads, later copies remove their
// own object, and Instance() finds or creates the live one.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace Moravik::Singletons {

template <class T>
class PersistentSingleton : public engine::Component {
public:
    // The live instance, or none (empty once its object is destroyed).
    static inline engine::Ref<T> instance;

    // The live instance: one in the loaded scenes, or a new object with a T.
    static T& Instance() {
        if (T* live = instance.get()) return *live;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance = found;
            return *found;
        }
        engine::GameObject& obj = engine::CreateObject("");
        T& made = obj.template AddComponent<T>();
        if (!instance) instance = made;   // registration already ran unless the scene is still loading
        return *instance;
    }
    static bool IsExist() { return static_cast<bool>(instance); }

    void Awake() override { RegisterInstance(); }

    static void Reflect(engine::TypeInfo<PersistentSingleton>& t) { t.template Base<engine::Component>(); }

protected:
    // Only as the base of T: scene data cannot make a bare one.
    PersistentSingleton() = default;

    // Runs when the component is created.
    virtual void RegisterInstance() {
        if (!engine::Application::isPlaying()) return;
        if (!instance) {
            instance = static_cast<T*>(this);
            engine::DontDestroyOnLoad(gameObject());
            SetEnabled(true);
        } else if (instance.get() != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
        }
    }
};

}  // namespace Moravik::Singletons
