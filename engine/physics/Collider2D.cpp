/*
 * Ties a collider's lifetime to the physics system and answers questions about its shape. Enabling
 * registers it, disabling or destroying takes it out, and while it is out the geometric queries
 * give empty results.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }

Collider2D::~Collider2D() {
    // Passing false drops the contacts without running exit hooks.
    if (system_) system_->Unregister(*this, false);
}

void Collider2D::OnEnable() { PhysicsSystem::Get().Register(*this); }

void Collider2D::OnDisable() {
    if (system_) system_->Unregister(*this, true);
}

Bounds Collider2D::bounds() {
    if (!system_) return Bounds();
    // The body is synced first, since the collider's shape is placed relative to it.
    if (rb_) system_->SyncRigidbody(*rb_);
    system_->SyncCollider(*this);
    return system_->BoundsOf(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) {
    if (!system_) return false;
    if (rb_) system_->SyncRigidbody(*rb_);
    system_->SyncCollider(*this);
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(detail::ToB2(point))) return true;
    return false;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (rb_) return rb_;
    // Without a stored attachment the hierarchy is searched instead.
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return system_ && system_->IsTouching(*this, other);
}

void Collider2D::Reflect(TypeInfo<Collider2D>& t) {
    t.Base<Component>();
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
}

ENGINE_REGISTER_TYPE(Collider2D, "Collider2D")

}  // namespace engine
