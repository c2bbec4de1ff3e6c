/*
 * Forwards a component's motion calls to its Box2D body while it has one, and falls back to stored
 * velocities or the transform while it has none. Registering and removing go through
 * PhysicsSystem, which as a friend can reach the private state. Calls that depend on mass or shape
 * run SyncBody first, so that fields changed just before take effect. Angles are degrees outside
 * and radians inside.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

using detail::FromB2;
using detail::ToB2;

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Forget(*this, false);
}

void Rigidbody2D::OnEnable() { PhysicsSystem::Get().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (system_) system_->Unregister(*this, true);
}

void Rigidbody2D::OnDestroy() {
    if (system_) system_->Forget(*this, true);
}

void Rigidbody2D::SetSimulated(bool on) {
    if (simulated_ == on) return;
    // Stored before the calls below, so they run with the new value. On an inactive or disabled
    // component only the flag changes.
    simulated_ = on;
    if (!isActiveAndEnabled()) return;
    PhysicsSystem& s = system_ ? *system_ : PhysicsSystem::Get();
    if (on) s.Register(*this);
    else s.Unregister(*this, true);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (!body_) return;
    system_->SyncBody(*this);
    // Box2D keeps the velocity of the centre of mass, which pending collider changes can move,
    // hence the sync first. The body is tested again rather than assumed to survive it.
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond * Mathf::Deg2Rad;
    if (!body_) return;
    system_->SyncBody(*this);
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform().position();
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform& t = transform();
    // Keeps z, which the 2D body does not have. The transform is written first and the body is
    // then synced to it.
    t.SetPosition({p.x, p.y, t.position().z});
    if (body_) system_->SyncRigidbody(*this);
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so a body that has spun round twice can read 720.
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    Vector3 e = t.eulerAngles();
    t.SetRotation(Quaternion::Euler(e.x, e.y, degrees));
    if (body_) system_->SyncRigidbody(*this);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    // Only stores the target for the next step; a second call before then replaces it. Without a
    // body it teleports at once.
    if (body_) movePosition_ = p;
    else SetPosition(p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_) moveRotation_ = degrees * Mathf::Deg2Rad;
    else SetRotation(degrees);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given without a body is dropped, not kept for later.
    if (!body_) return;
    system_->SyncBody(*this);   // a body type, mass or shape set just now counts
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // An impulse changes the velocity at once: 6 on a mass of 2 adds 3. A force builds up until
    // the step: 6 on that mass over 0.02 s adds 0.06. Passing true wakes a sleeping body.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    system_->SyncBody(*this);
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // A point off the centre of mass also makes the body spin.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    system_->SyncBody(*this);
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// Without a body this is false, so IsAwake is then true.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocities and pending forces here.
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::Reflect(TypeInfo<Rigidbody2D>& t) {
    t.Base<Component>();
    t.Field("bodyType", &Rigidbody2D::bodyType);
    t.Field("mass", &Rigidbody2D::mass);
    t.Field("gravityScale", &Rigidbody2D::gravityScale);
    t.Field("drag", &Rigidbody2D::drag);
    t.Field("angularDrag", &Rigidbody2D::angularDrag);
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
    // Read before the component is enabled, so the plain member is enough.
    t.Field("simulated", &Rigidbody2D::simulated_);
    // Older scenes give a flag in place of the body type.
    FieldInfo kinematic;
    // An alias for bodyType: true reads as Kinematic, false as Dynamic.
    kinematic.name = "isKinematic";
    kinematic.kind = "bool";
    kinematic.read = [](void* self, const Json& v, ReadContext& ctx) {
        bool on = false;
        FieldCodec<bool>::Read(on, v, ctx);
        static_cast<Rigidbody2D*>(self)->SetIsKinematic(on);
    };
    kinematic.write = [](const void* self, WriteContext&) {
        return Json(static_cast<const Rigidbody2D*>(self)->isKinematic());
    };
    t.desc().fields.push_back(std::move(kinematic));
}

ENGINE_REGISTER_ENUM(RigidbodyType2D, {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}})
ENGINE_REGISTER_ENUM(ForceMode2D, {{"Force", 0}, {"Impulse", 1}})
ENGINE_REGISTER_TYPE(Rigidbody2D, "Rigidbody2D")

}  // namespace engine
