/*
 * Declares what a scene is built from: objects that own a list of components, the base class
 * behaviours derive from, and the transform that links objects into a tree. Adding a component
 * works out at compile time which hooks its class overrides, and Attach stores that mask so the
 * engine can skip the empty ones. Components reach their object through a back pointer, and their
 * lookups forward to it. Objects and components carry separate flags for pending and finished
 * destruction, which the lookups and hook calls consult.
 */
#pragma once
// Scene objects, their components and transforms.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class World;
class Collider2D;
struct Collision2D;
struct PointerEventData;

// The bits are combined in a component's mask: overriding Update and OnDrag gives 1 + 512 = 513.
// Awake, OnEnable, Start, OnDisable and OnDestroy have no bit, so the mask does not tell whether
// they are overridden.
enum HookBits : unsigned {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookPointerDown = 1u << 3,
    kHookPointerUp = 1u << 4,
    kHookPointerClick = 1u << 5,
    kHookPointerEnter = 1u << 6,
    kHookPointerExit = 1u << 7,
    kHookBeginDrag = 1u << 8,
    kHookDrag = 1u << 9,
    kHookEndDrag = 1u << 10,
    kHookTrigger = 1u << 11,     // any of the three trigger hooks
    kHookCollision = 1u << 12,   // any of the three collision hooks
    kHookMouse = 1u << 13,       // any of the mouse-on-collider hooks
};

// Base of every behaviour. Hooks are virtual and do nothing by default; a
// subclass that overrides Update, LateUpdate or FixedUpdate must keep them
// public so the engine sees it.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Which hooks the concrete class overrides (HookBits): the engine calls only those.
    unsigned hookMask() const { return hooks_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Frame-stepped routines: run at once up to their first wait, then
    // resume once per frame at most. Deactivating the object or destroying
    // the component ends them; disabling the component does not.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle& h);
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines();

    std::string DebugName() const override;
    // The class name for logs ("ScratchCard", "Vantrel::ScratchCard").
    std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Overriding one hook of a trio sets the bit they share, so a set bit does not tell which of
    // the three is overridden.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    // Mouse on this object's collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    friend class Scene;
    // Plain back pointer, null until Attach, so a constructor must not use gameObject(),
    // transform(), name() or tag(). The object owns the component, not the reverse.
    GameObject* gameObject_ = nullptr;
    unsigned hooks_ = 0;
    // The requested state. Whether OnEnable has run is kept apart in enabledCalled_, as the two
    // can differ while the object is inactive or its scene is loading.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;   // OnEnable ran without a matching OnDisable
    // A component pending destruction is still found by GetComponent; one with destroyed_ set is
    // skipped.
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::vector<std::shared_ptr<detail::RoutineSlot>> routines_;
};

// The hooks class T overrides. Hooks must be public in T for this to see them.
template <class T>
constexpr unsigned HookMaskOf() {
    unsigned m = 0;
// The type of &T::hook names the class that declares the hook. If T merely inherits it from
// Component the type equals sig; an override in T, or in a base between the two, names another
// class and sets the bit. A private or protected override makes this fail to compile.
#define ENGINE_HOOK_BIT(hook, sig, bit) \
    if constexpr (!std::is_same_v<decltype(&T::hook), sig>) m |= bit;
    using V = void (Component::*)();
    using P = void (Component::*)(PointerEventData&);
    using C = void (Component::*)(Collider2D&);
    using K = void (Component::*)(Collision2D&);
    ENGINE_HOOK_BIT(Update, V, kHookUpdate)
    ENGINE_HOOK_BIT(LateUpdate, V, kHookLateUpdate)
    ENGINE_HOOK_BIT(FixedUpdate, V, kHookFixedUpdate)
    ENGINE_HOOK_BIT(OnPointerDown, P, kHookPointerDown)
    ENGINE_HOOK_BIT(OnPointerUp, P, kHookPointerUp)
    ENGINE_HOOK_BIT(OnPointerClick, P, kHookPointerClick)
    ENGINE_HOOK_BIT(OnPointerEnter, P, kHookPointerEnter)
    ENGINE_HOOK_BIT(OnPointerExit, P, kHookPointerExit)
    ENGINE_HOOK_BIT(OnBeginDrag, P, kHookBeginDrag)
    ENGINE_HOOK_BIT(OnDrag, P, kHookDrag)
    ENGINE_HOOK_BIT(OnEndDrag, P, kHookEndDrag)
    ENGINE_HOOK_BIT(OnTriggerEnter2D, C, kHookTrigger)
    ENGINE_HOOK_BIT(OnTriggerStay2D, C, kHookTrigger)
    ENGINE_HOOK_BIT(OnTriggerExit2D, C, kHookTrigger)
    ENGINE_HOOK_BIT(OnCollisionEnter2D, K, kHookCollision)
    ENGINE_HOOK_BIT(OnCollisionStay2D, K, kHookCollision)
    ENGINE_HOOK_BIT(OnCollisionExit2D, K, kHookCollision)
    ENGINE_HOOK_BIT(OnMouseDown, V, kHookMouse)
    ENGINE_HOOK_BIT(OnMouseDrag, V, kHookMouse)
    ENGINE_HOOK_BIT(OnMouseUp, V, kHookMouse)
#undef ENGINE_HOOK_BIT
    return m;
}

// Stores the pose relative to the parent. World values are worked out on request by walking the
// parents and are not cached, so they cost more the deeper the object sits.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (position, rotation, scale as far as it can).
    void SetParent(Transform* p, bool worldPositionStays = true);
    void SetParent(Transform& p, bool worldPositionStays = true) { SetParent(&p, worldPositionStays); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    // This is the live list: reparenting a child while looping over it upsets the loop, so copy it
    // first, as DetachChildren does.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view childName) const;   // direct children, or "a/b" paths
    Transform* root();
    bool IsChildOf(const Transform& p) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) { localPosition_ = v; Changed(); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); Changed(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { localScale_ = v; Changed(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 v);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are only rotated; position and scale do not enter, unlike in TransformPoint.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Moves along world axes, whereas Rotate below multiplies on the right and so turns about the
    // object's own axes.
    void Translate(Vector3 d) { SetPosition(position() + d); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    // Bumped on every change of this transform or of an ancestor's.
    uint64_t version() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    // Must follow a write to a local field or to parent_, or code that compares version() will
    // miss the change.
    void Changed() { ++localVersion_; }
    // Cuts both links and nothing else: the caller must still call Changed and refresh the active
    // state, as SetParent does.
    void Unlink();
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // parent_ and the parent's children_ must agree, since SetSiblingIndex relies on finding this
    // transform in that list. Neither side owns the other.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t localVersion_ = 0;
};

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // T needs a default constructor. On an active object outside loading the component is
    // activated inside this call, so values set through the returned reference come after
    // activation.
    template <class T>
    T& AddComponent() {
        auto c = std::make_unique<T>();
        T& ref = *c;
        Attach(std::move(c), HookMaskOf<T>());
        return ref;
    }
    // For loaders: create through a factory, optionally without hooks (the
    // loader runs Awake/OnEnable once the whole scene exists).
    Component& AddComponent(std::unique_ptr<Component> c, unsigned hookMask, bool runHooks = true) {
        // Only the base type is visible here, so the caller must supply the mask made for the
        // concrete class; c must not be null.
        Component& ref = *c;
        Attach(std::move(c), hookMask, runHooks);
        return ref;
    }

    // Returns the first match in order of attachment. dynamic_cast lets T be a base class or
    // interface as well as the exact type; the result is null when nothing fits.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches depth first, starting with this object itself. An inactive object ends its branch,
    // which loses nothing since its descendants are inactive too.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children_)
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Also starts at this object. Going up, an inactive object is skipped rather than ending the
    // search, because its ancestors may be active.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent_) {
            const GameObject& g = t->gameObject();
            if (!includeInactive && !g.activeInHierarchy_) continue;
            if (auto* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyPending() const { return destroyPending_; }
    std::string DebugName() const override { return name; }

    // Lookups over every loaded scene, in scene order.
    static GameObject* Find(std::string_view name);   // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class World;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject&);
    GameObject(Scene& s, std::string n);
    void Attach(std::unique_ptr<Component> c, unsigned hookMask, bool runHooks = true);
    // Same order and pruning as GetComponentInChildren; the whole recursion fills one vector
    // instead of joining a list per object.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->children_) ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive(bool parentActive);

    Scene* scene_;
    Transform* transform_ = nullptr;
    // Held by pointer, so a component keeps its address when the vector grows and references
    // returned by AddComponent are not upset by later additions.
    std::vector<std::unique_ptr<Component>> components_;
    // activeSelf_ is what was asked for, activeInHierarchy_ the stored result of that and the
    // parent's state: a child left on under a parent that is off has true and false. RefreshActive
    // keeps the second up to date.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // While pending, the object is left out of the name and tag lookups. Once destroyed_ is set,
    // SetActive does nothing and RefreshActive runs no hooks.
    bool destroyPending_ = false;
    bool destroyed_ = false;
    // DontDestroyOnLoad sets this on the root, also when it was called for a descendant.
    bool dontDestroy_ = false;
};

// Defined down here because the bodies use members of GameObject, which must be a complete class
// by then.
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Destroyed at the end of the frame (or after `seconds` of game time).
void Destroy(GameObject& obj);
void Destroy(GameObject& obj, float seconds);
void Destroy(Component& c);
void Destroy(Component& c, float seconds);
// Accepts null, so the result of a lookup that found nothing can be passed straight in.
inline void Destroy(GameObject* obj) { if (obj) Destroy(*obj); }
// At once; for tests and teardown.
void DestroyImmediate(GameObject& obj);
// Moves the object's root into the scene that survives loads.
void DontDestroyOnLoad(GameObject& obj);

// The first component of type T over every loaded scene, in scene order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// A new object in the active scene.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
