#pragma once
// A 2D rigid body. Dynamic bodies drive their transform (x, y and the
// z-rotation are written after each physics step); kinematic and static
// bodies follow it (a transform moved by code is picked up before the next
// step or query). Added at run time it takes over the colliders of its
// object and children at once. The plain fields are applied before each
// step and each query. Disabling the component counts as not simulated.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;             // explicit; the colliders give only the centre and inertia
    float gravityScale = 1.0f;
    float drag = 0.0f;             // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    // Of the centre of mass; setting it applies pending collider changes first.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;   // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose; setting it moves the body and its transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;          // degrees
    void SetRotation(float degrees);
    // Reach this pose during the next physics step (moving through, not teleporting).
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);   // newton-metres

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    // In the simulation now (active, enabled and simulated).
    bool inSimulation() const { return body_ != nullptr; }
    // Colliders attached to this body.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeInfo<Rigidbody2D>& t);

private:
    friend class PhysicsSystem;
    friend class Collider2D;
    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool simulated_ = true;
    bool dying_ = false;
    bool massDirty_ = true;
    uint64_t version_ = ~uint64_t(0);
    Vector2 velocity_;               // kept while there is no body
    float angularVelocity_ = 0;      // radians per second, likewise
    Vector2 preStepVelocity_;
    float appliedMass_ = -1;
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;   // radians
};

}  // namespace engine
