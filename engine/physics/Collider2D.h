#pragma once
// 2D colliders. A collider takes part in the simulation while it is enabled
// and its object is active. It sits on the nearest Rigidbody2D of its object
// or its parents; without one it is a static body of its own. Shapes follow
// the transform: position, z-rotation and lossy scale (offset included).
//
// Contacts. Trigger pairs are reported when at least one of the two colliders
// is a trigger and at least one of them is on a non-static body (a kinematic
// tool over a static target reports; two colliders without a Rigidbody2D
// never do). Collision pairs are reported for solid colliders when at least
// one body is dynamic. Each physics step delivers, in this order, every exit,
// then every enter, then every stay (stay starts the step after enter),
// each group ordered by the creation order of the two colliders. A callback
// goes to every component of the collider's object and of its Rigidbody2D's
// object (disabled components included), as long as that object is active
// and not waiting to be destroyed.
//
// When a collider leaves the simulation (disabled, destroyed, its object
// deactivated or destroyed, its Rigidbody2D disabled or set not simulated)
// its contacts end at once: the exit hooks run before the call that removed
// it returns, with the leaving collider as the argument, on the same rule.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsSystem;
namespace detail {
class ShapeSink;
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
}  // namespace detail

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;             // points from the other collider towards this one
    float separation = 0;       // negative while overlapping
    Vector2 relativeVelocity;   // the other body's velocity minus this one's
};

// What a collision hook receives; `collider` is the other object's collider.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;   // this object's collider
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Vector2 relativeVelocity;        // the other body's velocity minus this one's, before the step
    std::vector<ContactPoint2D> contacts;   // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    GameObject& gameObject() const;
    Transform& transform() const;
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;

    ~Collider2D() override;

    // World-space box around the shape; empty while not in the simulation.
    Bounds bounds();
    bool OverlapPoint(Vector2 point);
    // The Rigidbody2D this collider sits on (its object's or a parent's), or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    // Whether a contact (trigger or collision) with `other` lasts now.
    bool IsTouching(const Collider2D& other) const;
    // Taking part in the simulation now.
    bool simulated() const { return !fixtures_.empty(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<Collider2D>& t);

protected:
    // The shape in the transform's local space, offset included.
    virtual void BuildShapes(detail::ShapeSink& sink) const = 0;
    // Shape fields changed since the last build.
    virtual bool ShapeChanged() const = 0;
    virtual void KeepShape() = 0;

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;
    PhysicsSystem* system_ = nullptr;   // set while registered
    Rigidbody2D* rb_ = nullptr;         // the body it is attached to, if any
    b2Body* body_ = nullptr;            // the Box2D body its fixtures are on
    bool ownsBody_ = false;             // a static body of its own
    std::vector<b2Fixture*> fixtures_;
    Transform* parent_ = nullptr;
    uint64_t version_ = ~uint64_t(0);
    detail::Affine2 shapeFrame_;        // collider local → body space at the last build
    bool builtTrigger_ = false;
    Vector2 builtOffset_;
};

}  // namespace engine
