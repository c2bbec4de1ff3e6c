/*
 * A static front over the one PhysicsSystem. Overlap queries build a Box2D shape and pose and pass
 * them on; the system brings the transforms up to date, filters by layer and sorts. The
 * single-result forms take the front of the sorted list, so they cost as much as the forms that
 * return everything.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
PhysicsSystem& S() { return PhysicsSystem::Get(); }
// The lists arrive sorted, so the front is the collider with the lowest z, and on equal z the one
// with the lower instance ID.
Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }
RaycastHit2D First(const std::vector<RaycastHit2D>& v) { return v.empty() ? RaycastHit2D{} : v.front(); }

b2PolygonShape Box(Vector2 size) {
    b2PolygonShape s;
    // Box2D takes half extents. The floor keeps some area when a side is zero, and fabs accepts a
    // negative side: size (2, 0) gives half extents 1 and 0.000001.
    s.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-6f), std::max(std::fabs(size.y) * 0.5f, 1e-6f));
    return s;
}
b2Transform At(Vector2 p, float degrees) {
    b2Transform xf;
    xf.Set(detail::ToB2(p), degrees * Mathf::Deg2Rad);
    return xf;
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    // A miss holds no collider, so a caller may ask without testing the hit first and gets null.
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Vector2 Physics2D::gravity() { return S().gravity; }
void Physics2D::SetGravity(Vector2 g) { S().gravity = g; }
bool Physics2D::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { S().queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders() { return S().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool on) { S().queriesStartInColliders = on; }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(S().OverlapPoint(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return S().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    b2CircleShape s;
    s.m_radius = std::fabs(radius);
    return S().Overlap(s, At(center, 0), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    b2PolygonShape s = Box(size);
    return S().Overlap(s, At(center, angle), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return First(S().Raycast(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return S().Raycast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    return First(S().RayIntersection(ray, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    return S().RayIntersection(ray, distance, layerMask);
}

// Without this call, moves made through transforms reach Box2D at the next step or the next query
// that syncs.
void Physics2D::SyncTransforms() { S().SyncAll(); }

void Physics2D::Simulate(float step) { S().Simulate(step); }

}  // namespace engine
