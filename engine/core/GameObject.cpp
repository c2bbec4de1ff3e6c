/*
 * Implements the object tree: enabling components, activating objects, lookups by name and tag,
 * parenting, and conversion between local and world poses. Activity flows downward: SetActive and
 * SetParent both end in RefreshActive, which updates an object, has the World activate or
 * deactivate its components, then recurses into the children. Poses are resolved the other way, by
 * walking up the parents. The free calls at the end hand destruction and scene moves to the
 * current World.
 */
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// ------------------------------------------------------------- Component ---

Component::Component() = default;
Component::~Component() {
    // The slots are shared with RoutineHandles that may outlive this component, so they are told
    // to finish rather than just dropped.
    for (auto& s : routines_) s->Finish();
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag is recorded at once, but a hook runs here only for an awoken component on an active
// object outside loading. enabledCalled_ pairs OnEnable with OnDisable and changes before the
// hook, so a hook that calls SetEnabled again sees the current state.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (destroyed_ || !gameObject_ || gameObject_->scene().loading()) return;
    if (!gameObject_->activeInHierarchy() || !awoken_) return;
    World& w = World::Current();
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        w.CallHook(*this, &Component::OnEnable, "OnEnable");
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        w.CallHook(*this, &Component::OnDisable, "OnDisable");
    }
}

std::string Component::DebugName() const { return gameObject_ ? gameObject_->name : std::string("?"); }

std::string Component::TypeName() const {
    static std::map<std::type_index, std::string> cache;
    auto key = std::type_index(typeid(*this));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    int status = 0;
    char* dem = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string n = (status == 0 && dem) ? dem : typeid(*this).name();
    std::free(dem);
    // Classes of the game live in their own namespaces; the engine's do not show theirs.
    if (n.rfind("engine::", 0) == 0) n = n.substr(8);
    return cache[key] = n;
}

// ------------------------------------------------------------ GameObject ---

GameObject::GameObject(Scene& s, std::string n) : name(std::move(n)), scene_(&s) {}

GameObject::~GameObject() {
    // Components go first, the transform last (others may read it while dying).
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) it->reset();
}

void GameObject::Attach(std::unique_ptr<Component> c, unsigned hookMask, bool runHooks) {
    Component& ref = *c;
    ref.gameObject_ = this;
    ref.hooks_ = hookMask;
    components_.push_back(std::move(c));
    World& w = World::Current();
    w.OnComponentAttached(ref);
    if (runHooks && !scene_->loading() && activeInHierarchy_) w.ActivateComponent(ref);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

// The effective state is this object's own flag combined with the parent's. If it comes out
// unchanged, the children's states cannot change either, so the walk stops.
void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    bool hooks = !scene_->loading() && !destroyed_;
    World& w = World::Current();
    if (hooks) {
        // Index loop: a hook may add components to this object.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_) continue;
            if (now) {
                if (!activeInHierarchy_) break;   // a hook turned us off again
                w.ActivateComponent(c);
            } else {
                w.DeactivateComponent(c);
            }
        }
    }
    // Copied because hooks run during the recursion may reparent children. The member is passed
    // rather than now, since a hook above may have switched this object again.
    auto children = transform_->children_;
    for (Transform* ch : children) ch->gameObject().RefreshActive(activeInHierarchy_);
}

GameObject* GameObject::Find(std::string_view n) {
    for (auto& s : World::Current().scenes())
        for (auto& o : s->objects())
            if (!o->destroyPending_ && o->activeInHierarchy_ && o->name == n) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (auto& s : World::Current().scenes())
        for (auto& o : s->objects())
            if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag == t) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (auto& s : World::Current().scenes())
        for (auto& o : s->objects())
            if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag == t) out.push_back(o.get());
    return out;
}

// ------------------------------------------------------------- Transform ---

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(i)];
}

// Roots have no shared child list, so their index is counted among the parentless objects of the
// scene: with A, B (a child of A) and C, the index of C is 1.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        int i = 0;
        for (auto& o : gameObject().scene().objects()) {
            if (o->transform_->parent_) continue;
            if (o.get() == gameObject_) return i;
            ++i;
        }
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the erase, so size() stands for the last place: with three siblings and i = 5,
    // two remain, i becomes 2 and the insert appends.
    i = std::clamp(i, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + i, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// For "a/b", head is "a" and "b" goes to the recursive call. If that branch fails the loop goes
// on, so a second child named "a" is tried too. Inactive children are found as well.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* r = c->Find(path.substr(slash + 1))) return r;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as a child of itself, which is how SetParent also refuses p == this.
bool Transform::IsChildOf(const Transform& p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &p) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent edits children_ through Unlink, so the loop needs its own copy.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::Unlink() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(*this)) {
        Log::Error("Cannot make an object a child of its own descendant: " + gameObject().name);
        return;
    }
    // The world pose must be read before Unlink, while the old parent chain still defines it.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Unlink();
    if (p) {
        parent_ = p;
        p->children_.push_back(this);
        if (&p->gameObject().scene() != &gameObject().scene())
            World::Current().MoveToScene(gameObject(), p->gameObject().scene());
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Scale is divided out per axis: world 6 under a parent of 2 gives local 3. On a zero
        // parent axis no local value could restore it, so the world value is stored as it is.
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Also needed when the local values are kept, since the world pose then changes with the
    // parent.
    Changed();
    // Comes last so that hooks run from here see the new parent and the final pose.
    gameObject().RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

// Scale, rotate, move, then on to the parent. Unrotated with scale 2 at x = 5, local x = 1 becomes
// 1 * 2 + 5 = 7 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse, outermost parent first: 7 - 5 = 2, then 2 / 2 = 1. A zero
// scale axis has no inverse and gives 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 r = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 v) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
    Changed();
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}

// A per-axis product that ignores rotation, so for a rotated child under an unevenly scaled parent
// it is an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

uint64_t Transform::version() const {
    // Summing the counters up the chain lets a parent's change show here without touching its
    // children: 2 + 3 + 1 = 6 becomes 7 when the parent changes once.
    uint64_t v = localVersion_;
    for (const Transform* t = parent_; t; t = t->parent_) v += t->localVersion_;
    return v;
}

// ------------------------------------------------------------- free calls --

void Destroy(GameObject& obj) { World::Current().MarkForDestroy(obj); }
void Destroy(GameObject& obj, float seconds) {
    if (seconds <= 0) Destroy(obj);
    else World::Current().DestroyLater(obj, seconds);
}
void Destroy(Component& c) { World::Current().MarkForDestroy(c); }
void Destroy(Component& c, float seconds) {
    if (seconds <= 0) Destroy(c);
    else World::Current().DestroyLater(c, seconds);
}
void DestroyImmediate(GameObject& obj) { World::Current().DestroyObjectNow(obj); }
void DontDestroyOnLoad(GameObject& obj) {
    World& w = World::Current();
    // The root is moved even when a descendant was passed in, so the tree stays together in one
    // scene.
    GameObject& root = obj.transform().root()->gameObject();
    root.dontDestroy_ = true;
    w.MoveToScene(root, w.persistentScene());
}
GameObject& CreateObject(std::string name, Transform* parent) {
    World& w = World::Current();
    Scene& s = parent ? parent->gameObject().scene() : w.activeScene();
    return s.CreateObject(std::move(name), parent);
}

}  // namespace engine
