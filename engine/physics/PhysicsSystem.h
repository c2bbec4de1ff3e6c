#pragma once
// The Box2D world behind the physics components: keeps bodies and fixtures
// in step with the components and transforms, runs the fixed step, tracks
// contact pairs and delivers their hooks. Internal to the physics module.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Collects the convex shapes of a collider, already in body space.
class ShapeSink {
public:
    explicit ShapeSink(const Affine2& toBody) : m_(toBody) {}
    b2Vec2 ToBody(Vector2 p) const { return {m_.a * p.x + m_.c * p.y + m_.tx, m_.b * p.x + m_.d * p.y + m_.ty}; }
    // The larger axis scale of the mapping (what a circle's radius scales by).
    float radiusScale() const;
    // A convex polygon of 3 to 8 local points; degenerate ones become a tiny box.
    void AddConvex(const Vector2* local, int n);
    void AddCircle(Vector2 localCenter, float localRadius);

    struct Shape {
        bool circle = false;
        b2PolygonShape polygon;
        b2CircleShape disc;
        const b2Shape& shape() const { return circle ? static_cast<const b2Shape&>(disc) : polygon; }
    };
    std::vector<Shape> shapes;

private:
    Affine2 m_;
};

// Shapes overlap (touching counts), on their exact outlines: Box2D's polygon
// skin is left out.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

}  // namespace detail

class PhysicsSystem final : public System, private b2ContactFilter {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    static PhysicsSystem& Get() { return World::Current().GetSystem<PhysicsSystem>(); }

    void FixedStep() override;
    void Simulate(float dt);
    // Applies transform and field changes of every body and collider.
    void SyncAll();

    Vector2 gravity{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    // ---- components
    void Register(Collider2D& c);
    void Unregister(Collider2D& c, bool notify);
    void SyncCollider(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb, bool notify);
    void Forget(Rigidbody2D& rb, bool notify);   // the component goes away
    void SyncRigidbody(Rigidbody2D& rb);
    // The body and its colliders, so that a velocity or force set now meets the current mass.
    void SyncBody(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);

    // ---- queries
    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask);
    std::vector<Collider2D*> OverlapPoint(Vector2 p, int layerMask);
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<RaycastHit2D> RayIntersection(const Ray& ray, float distance, int layerMask);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    Bounds BoundsOf(const Collider2D& c) const;

    b2World& world() { return world_; }

private:
    enum class Kind : int { Trigger = 0, Collision = 1 };
    struct PairKey {
        uint64_t a = 0, b = 0;   // creation serials, a < b
        Kind kind = Kind::Trigger;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Ref<Collider2D> a, b;
    };
    enum class Phase { Enter, Stay, Exit };
    struct ContactEvent {
        Phase phase;
        PairKey key;
        Ref<Collider2D> a, b;
        Vector2 velocityA, velocityB;           // before the step
        std::vector<ContactPoint2D> points;     // normals from a towards b
    };
    struct Current {
        PairKey key;
        Collider2D* a;
        Collider2D* b;
        std::vector<ContactPoint2D> points;
    };

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;

    // Bodies and fixtures.
    Rigidbody2D* ResolveBody(const Collider2D& c) const;
    void Attach(Collider2D& c);                    // onto its body (or its own), building fixtures
    void DropFixtures(Collider2D& c);              // off the simulation, contacts untouched
    void Rebuild(Collider2D& c);
    detail::Affine2 ShapeFrame(const Collider2D& c) const;
    void WakeAround(const Collider2D& c);
    void EnterSimulation(Rigidbody2D& rb);
    void LeaveSimulation(Rigidbody2D& rb, std::vector<ContactEvent>& exits);
    void CreateOwnBody(Collider2D& c);

    // Contacts.
    void TakeExits(const Collider2D& c, std::vector<ContactEvent>& out);
    void UpdateContacts();
    void FindTriggerPairs(std::vector<Current>& out);
    void FindCollisionPairs(std::vector<Current>& out);
    bool Listens(const Collider2D& c, unsigned hookBit) const;
    void Deliver(std::vector<ContactEvent>& events);
    void DeliverSide(const ContactEvent& e, bool sideA);
    void SortByDepth(std::vector<Collider2D*>& list) const;
    bool Accepts(const Collider2D& c, int layerMask) const;
    static Vector2 PreStepVelocity(const Collider2D& c);

    b2World world_;
    std::vector<Collider2D*> colliders_;   // registered, in registration order
    std::vector<Rigidbody2D*> bodies_;     // in the simulation
    std::map<PairKey, Pair> pairs_;
    int delivering_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
