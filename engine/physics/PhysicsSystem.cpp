/*
 * Keeps a Box2D world in line with the engine's transforms, steps it and turns touching pairs into
 * enter, stay and exit hooks. Version numbers and copies of the last built values show which
 * bodies and shapes need work. A step has a fixed order: pull changes from the transforms, step
 * Box2D, write poses back, compare the touching pairs with the previous set, then deliver. Hooks
 * come last because they may disable or destroy colliders. World queries pull changes first as
 * well, and sort their results so that the order does not depend on Box2D.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull (counter-clockwise) of up to 8 points, with near points welded
// and collinear ones dropped. False when nothing with an area is left, which
// Box2D would reject.
bool Hull(const b2Vec2* in, int n, b2Vec2* out, int& m) {
    // Squared, because it is compared with squared distances; the same number serves below as the
    // smallest area accepted.
    constexpr float weld = b2_linearSlop * b2_linearSlop;
    b2Vec2 pts[b2_maxPolygonVertices];
    int k = 0;
    for (int i = 0; i < n && k < b2_maxPolygonVertices; ++i) {
        bool unique = true;
        for (int j = 0; j < k; ++j)
            if (b2DistanceSquared(in[i], pts[j]) < weld) unique = false;
        if (unique) pts[k++] = in[i];
    }
    if (k < 3) return false;
    // Sorting by x, then y, lets the two passes below build the lower chain from left to right and
    // the upper chain from right to left.
    std::sort(pts, pts + k, [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    b2Vec2 h[2 * b2_maxPolygonVertices];
    int c = 0;
    // Drops the last point while the turn to the new one is not strictly to the left; the <= is
    // what removes collinear points.
    for (int i = 0; i < k; ++i) {
        while (c >= 2 && Cross(h[c - 2], h[c - 1], pts[i]) <= 0) --c;
        h[c++] = pts[i];
    }
    // lower marks the end of the first chain, so this pass cannot pop points that belong to it.
    // The rightmost point is already in h, hence the start at k - 2.
    for (int i = k - 2, lower = c + 1; i >= 0; --i) {
        while (c >= lower && Cross(h[c - 2], h[c - 1], pts[i]) <= 0) --c;
        h[c++] = pts[i];
    }
    // The second pass ends on the starting point again, so the last entry is a repeat and is left
    // out.
    m = c - 1;
    if (m < 3) return false;
    float area = 0;
    // A fan of triangles around h[0], which sums to twice the area; the first and last terms are
    // zero.
    for (int i = 0; i < m; ++i) area += Cross(h[0], h[i], h[(i + 1) % m]);
    if (area * 0.5f < weld) return false;
    std::copy(h, h + m, out);
    return true;
}

}  // namespace

float ShapeSink::radiusScale() const {
    // (a, b) is the image of the local x axis and (c, d) that of the y axis, so the lengths are
    // the two scales. With scales 2 and 3 the result is 3, and a radius of 0.5 becomes 1.5.
    return std::max(std::sqrt(m_.a * m_.a + m_.b * m_.b), std::sqrt(m_.c * m_.c + m_.d * m_.d));
}

void ShapeSink::AddConvex(const Vector2* local, int n) {
    // Points beyond Box2D's vertex limit are ignored, which also keeps pts within its bounds.
    n = std::min(n, static_cast<int>(b2_maxPolygonVertices));
    if (n <= 0) return;
    b2Vec2 pts[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) pts[i] = ToBody(local[i]);
    Shape s;
    b2Vec2 hull[b2_maxPolygonVertices];
    int m = 0;
    if (Hull(pts, n, hull, m)) {
        s.polygon.Set(hull, m);
    } else {
        // Flattened (a zero scale, a zero size): keep a sliver where it is.
        b2Vec2 lo = pts[0], hi = pts[0];
        for (int i = 1; i < n; ++i) {
            lo = b2Min(lo, pts[i]);
            hi = b2Max(hi, pts[i]);
        }
        float hx = std::max(0.5f * (hi.x - lo.x), b2_linearSlop);
        float hy = std::max(0.5f * (hi.y - lo.y), b2_linearSlop);
        s.polygon.SetAsBox(hx, hy, 0.5f * (lo + hi), 0.0f);
    }
    shapes.push_back(s);
}

void ShapeSink::AddCircle(Vector2 localCenter, float localRadius) {
    Shape s;
    s.circle = true;
    s.disc.m_p = ToBody(localCenter);
    // A negative radius counts as positive, and a zero radius or scale still leaves a tiny disc
    // instead of a shape without area.
    s.disc.m_radius = std::max(std::fabs(localRadius) * radiusScale(), b2_linearSlop);
    shapes.push_back(s);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = xa;
    in.transformB = xb;
    // Box2D's radii include a thin skin around polygons, which would report shapes that are merely
    // close. Leaving radii out and subtracting just those of circles below measures the true
    // outlines: discs of radius 1 and 0.5 with centres 1.4 apart give 1.4 - 1.5 = -0.1, an
    // overlap.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float ra = a.GetType() == b2Shape::e_circle ? a.m_radius : 0.0f;
    float rb = b.GetType() == b2Shape::e_circle ? b.m_radius : 0.0f;
    return out.distance - ra - rb <= 10.0f * b2_epsilon;
}

}  // namespace detail

namespace {

using detail::Affine2;
using detail::FromB2;
using detail::ToB2;

// The pointer is the one Rebuild stores in the fixture definition, so the two casts must stay a
// matching pair.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

struct Pose {
    b2Vec2 p;
    float angle;
};

// A transform's pose as a body sees it: x, y and the z-angle.
Pose PoseOf(const Transform& t) {
    Vector3 p = t.position();
    return {{p.x, p.y}, t.eulerAngles().z * Mathf::Deg2Rad};
}

// The transform's local x-y plane mapped to world x-y.
Affine2 WorldAffine(const Transform& t) {
    // Probing three points captures rotation, scale and shear of the whole parent chain at once.
    // With a uniform scale of 2 and a quarter turn, the x axis maps to (0, 2), so a = 0 and b = 2.
    Vector3 o = t.TransformPoint({0, 0, 0});
    Vector3 px = t.TransformPoint({1, 0, 0});
    Vector3 py = t.TransformPoint({0, 1, 0});
    return {px.x - o.x, px.y - o.y, py.x - o.x, py.y - o.y, o.x, o.y};
}

Affine2 Relative(const b2Transform& body, const Affine2& w) {
    float c = body.q.c, s = body.q.s;
    // Applies the inverse of the body's rotation. Axes are directions and are just turned back,
    // while the origin first has the body's position subtracted: a collider at (5, 0) on an
    // unturned body at (3, 0) gets (2, 0).
    auto inv = [&](float x, float y) { return b2Vec2{c * x + s * y, -s * x + c * y}; };
    b2Vec2 ax = inv(w.a, w.b), ay = inv(w.c, w.d), t = inv(w.tx - body.p.x, w.ty - body.p.y);
    return {ax.x, ax.y, ay.x, ay.y, t.x, t.y};
}

bool Near(const Affine2& x, const Affine2& y) {
    // The tolerance grows with the value, 0.00002 at 1 and about 0.01 at 1000, because rounding
    // does too. An exact comparison would rebuild fixtures for mere noise while a body moves.
    auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-5f * (1.0f + std::fabs(p)); };
    return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) && close(x.tx, y.tx) &&
           close(x.ty, y.ty);
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Active and not about to be destroyed. Parents are asked too: while a
// hierarchy is deactivated or destroyed, its children learn of it last.
bool Reachable(const GameObject& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeInHierarchy() || o.destroyPending()) return false;
    }
    return true;
}

bool Tilted(const Vector3& euler) {
    return std::fabs(Mathf::DeltaAngle(0, euler.x)) > 1e-3f || std::fabs(Mathf::DeltaAngle(0, euler.y)) > 1e-3f;
}

}  // namespace

Vector2 PhysicsSystem::PreStepVelocity(const Collider2D& c) {
    // The velocity noted by Simulate just before the step; by the time hooks run, the solver has
    // already changed the current one. A collider without a simulated Rigidbody2D counts as
    // standing still.
    return c.rb_ && c.rb_->body_ ? c.rb_->preStepVelocity_ : Vector2{};
}

// -------------------------------------------------------------- world ----

PhysicsSystem::PhysicsSystem() : world_(b2Vec2(0.0f, -9.81f)) {
    // Makes the world ask this object's ShouldCollide before it creates a contact.
    world_.SetContactFilter(this);
}

PhysicsSystem::~PhysicsSystem() {
    // Components normally leave first; any left only lose their Box2D handles.
    for (Collider2D* c : colliders_) {
        // With system_ cleared, the collider's own destructor no longer calls Unregister on an
        // object that is gone.
        c->system_ = nullptr;
        c->body_ = nullptr;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
}

bool PhysicsSystem::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Trigger overlaps are found by UpdateContacts, not by Box2D contacts.
    if (fa->IsSensor() || fb->IsSensor()) return false;
    return b2ContactFilter::ShouldCollide(fa, fb);
}

void PhysicsSystem::FixedStep() { Simulate(Time::fixedDeltaTime()); }

void PhysicsSystem::Simulate(float dt) {
    // The velocities for pending moves are divided by dt further down, so a zero step must not get
    // past here.
    if (dt <= 0) return;
    // A step started from a hook would change pairs_ and the bodies in the middle of a delivery,
    // so it is refused with a log entry.
    if (delivering_ > 0 || stepping_) {
        Log::Error("Physics2D.Simulate cannot run inside a physics callback.");
        return;
    }
    SyncAll();
    world_.SetGravity(ToB2(gravity));

    struct Move {
        Rigidbody2D* rb;
        b2Vec2 v;
        float w;
    };
    std::vector<Move> moves;
    std::vector<Pose> before;
    // before[i] belongs to bodies_[i], so the list must keep its order and length until the poses
    // are written back. Hooks, which could change it, run after that.
    before.reserve(bodies_.size());
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if ((rb->movePosition_ || rb->moveRotation_) && b->GetType() != b2_staticBody) {
            // The current velocities are saved, because the lines below replace them for the
            // length of this step.
            moves.push_back({rb, b->GetLinearVelocity(), b->GetAngularVelocity()});
            // The velocity that covers the whole way in one step: from x = 1 to x = 2 with dt =
            // 0.02 it is 50. Moving by velocity instead of by teleport lets the body push what is
            // in its way.
            if (rb->movePosition_) b->SetLinearVelocity((1.0f / dt) * (ToB2(*rb->movePosition_) - b->GetPosition()));
            if (rb->moveRotation_) b->SetAngularVelocity((*rb->moveRotation_ - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        // Read after the override above, so a body that is being moved reports its driving
        // velocity to collision hooks.
        rb->preStepVelocity_ = FromB2(b->GetLinearVelocity());
        before.push_back({b->GetPosition(), b->GetAngle()});
    }

    // While this is set the sync methods return at once, which keeps body and fixture changes out
    // of a running Box2D step.
    stepping_ = true;
    world_.Step(dt, velocityIterations, positionIterations);
    stepping_ = false;

    for (const Move& m : moves) {
        Rigidbody2D& rb = *m.rb;
        b2Body* b = rb.body_;
        if (b->GetType() == b2_kinematicBody) {
            // Land exactly on the target.
            b2Vec2 p = rb.movePosition_ ? ToB2(*rb.movePosition_) : b->GetPosition();
            float a = rb.moveRotation_ ? *rb.moveRotation_ : b->GetAngle();
            b->SetTransform(p, a);
        }
        // The driving velocity was for one step; without the restore the body would fly on with
        // it.
        b->SetLinearVelocity(m.v);
        b->SetAngularVelocity(m.w);
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
    }

    // Dynamic and moving kinematic bodies drive their transforms.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i];
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        bool moved = !(p == before[i].p);
        bool turned = angle != before[i].angle;
        // Resting bodies are left alone, so their transforms get no needless write.
        if (!moved && !turned) continue;
        // Box2D knows nothing of z, so the transform's own depth is carried over.
        if (moved) t.SetPosition({p.x, p.y, t.position().z});
        bool tilted = false;
        if (turned) {
            Quaternion q = t.rotation();
            // With x and y near zero the rotation is about z alone, and the costlier Euler angles
            // are not needed.
            if (std::fabs(q.x) > 1e-6f || std::fabs(q.y) > 1e-6f) {
                Vector3 e = q.eulerAngles();
                tilted = Tilted(e);
                // Keeps the x and y tilt and replaces just the z angle by the body's.
                if (tilted) t.SetRotation(Quaternion::Euler(e.x, e.y, angle * Mathf::Rad2Deg));
            }
            if (!tilted) {
                // A turn about z as a quaternion takes the half angle: 90 degrees gives (0, 0,
                // 0.7071, 0.7071).
                float half = 0.5f * angle;
                t.SetRotation(Quaternion(0, 0, std::sin(half), std::cos(half)));
            }
        }
        // Takes note of the system's own write. Otherwise the next sync would see a new version
        // and push the pose, rounded on its way through the transform, back into the body.
        rb->version_ = t.version();
        // The body moved as a whole: its colliders keep their shapes. A tilted
        // transform does not turn rigidly, so those are checked again.
        if (!tilted)
            for (Collider2D* c : rb->colliders_)
                if (c->body_) c->version_ = c->transform().version();
    }

    UpdateContacts();
}

void PhysicsSystem::SyncAll() {
    if (stepping_) return;
    // Bodies go before colliders, because a collider's shape is compared relative to its body. In
    // the other order, a moved object would look as if its shapes had shifted, and they would be
    // rebuilt for nothing.
    for (size_t i = 0; i < bodies_.size(); ++i) SyncRigidbody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
}

// ------------------------------------------------------------- bodies ----

void PhysicsSystem::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    // Both marks are updated even for a body that is not dynamic, where mass has no effect; a
    // later change of type sets massDirty_ again.
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    if (b->GetType() != b2_dynamicBody) return;
    // Box2D first works out mass, centre and inertia from the fixtures' densities. The result is
    // then scaled to the requested mass so that the distribution stays: a 2 by 1 box measures 2,
    // so for a mass of 6 the inertia is tripled.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(rb.mass, 1e-4f);
    if (md.mass > 0) {
        md.I *= m / md.mass;
        md.mass = m;
    } else {
        // Nothing measured means there is no distribution to scale, so the mass sits at the body's
        // origin with no inertia.
        md.mass = m;
        md.center.SetZero();
        md.I = 0;
    }
    b->SetMassData(&md);
}

void PhysicsSystem::SyncRigidbody(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || stepping_) return;
    b2BodyType type = ToB2(rb.bodyType);
    if (b->GetType() != type) {
        b->SetType(type);
        // SetType, like SetFixedRotation below, makes Box2D recompute the mass from the fixtures,
        // which discards the requested one. The mark makes ApplyMass put it back.
        rb.massDirty_ = true;
    }
    if (b->GetGravityScale() != rb.gravityScale) b->SetGravityScale(rb.gravityScale);
    if (b->GetLinearDamping() != rb.drag) b->SetLinearDamping(rb.drag);
    if (b->GetAngularDamping() != rb.angularDrag) b->SetAngularDamping(rb.angularDrag);
    if (b->IsFixedRotation() != rb.freezeRotation) {
        b->SetFixedRotation(rb.freezeRotation);
        rb.massDirty_ = true;
    }
    if (rb.massDirty_ || rb.mass != rb.appliedMass_) ApplyMass(rb);
    Transform& t = rb.transform();
    uint64_t v = t.version();
    // The cheap way out for a body whose transform has not changed since the last sync or step.
    if (v == rb.version_) return;
    rb.version_ = v;
    Pose pose = PoseOf(t);
    // The version also moves for changes a body does not see, such as z or scale; those must not
    // wake it.
    if (pose.p == b->GetPosition() && pose.angle == b->GetAngle()) return;
    b->SetTransform(pose.p, pose.angle);
    if (type != b2_staticBody) b->SetAwake(true);
    else
        for (Collider2D* c : rb.colliders_) WakeAround(*c);
}

void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
    SyncRigidbody(rb);
    for (size_t i = 0; i < rb.colliders_.size(); ++i) SyncCollider(*rb.colliders_[i]);
}

void PhysicsSystem::Register(Rigidbody2D& rb) {
    rb.system_ = this;
    if (rb.simulated_) EnterSimulation(rb);
}

// Gives the Rigidbody2D its Box2D body. A second call while it has one does nothing.
void PhysicsSystem::EnterSimulation(Rigidbody2D& rb) {
    if (rb.body_) return;
    rb.system_ = this;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    Pose pose = PoseOf(rb.transform());
    def.position = pose.p;
    def.angle = pose.angle;
    // The stored velocities are those LeaveSimulation saved, so a body that is switched off and on
    // again continues its motion.
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_;
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.fixedRotation = rb.freezeRotation;
    // body_ must be set before the colliders are attached below, because Attach stops early for a
    // Rigidbody2D without one.
    rb.body_ = world_.CreateBody(&def);
    rb.version_ = rb.transform().version();
    bodies_.push_back(&rb);
    // Take over the colliders of the object and its children that are ours.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->system_ == this && ResolveBody(*c) == &rb) Attach(*c);
    // Rebuild has applied the mass for each collider it attached; this call covers a body that has
    // none.
    ApplyMass(rb);
}

// Destroys the body but leaves its colliders linked to the Rigidbody2D, so EnterSimulation can
// attach them again. Ended contacts are added to exits for the caller to deliver once everything
// is consistent.
void PhysicsSystem::LeaveSimulation(Rigidbody2D& rb, std::vector<ContactEvent>& exits) {
    if (!rb.body_) return;
    // Must be read before DestroyBody, after which Box2D no longer has the values.
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity();
    for (Collider2D* c : rb.colliders_) {
        TakeExits(*c, exits);
        c->fixtures_.clear();   // they go with the body
        c->body_ = nullptr;
    }
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
}

void PhysicsSystem::Unregister(Rigidbody2D& rb, bool notify) {
    std::vector<ContactEvent> exits;
    LeaveSimulation(rb, exits);
    if (notify) Deliver(exits);
}

void PhysicsSystem::Forget(Rigidbody2D& rb, bool notify) {
    // Makes ResolveBody pass over this Rigidbody2D, so that the Attach calls below do not choose
    // it again.
    rb.dying_ = true;
    std::vector<ContactEvent> exits;
    LeaveSimulation(rb, exits);
    // Moved to a local list, because Attach edits the collider lists of bodies while this one is
    // being walked.
    std::vector<Collider2D*> orphans = std::move(rb.colliders_);
    rb.colliders_.clear();
    for (Collider2D* c : orphans) {
        c->rb_ = nullptr;
        c->body_ = nullptr;
        c->fixtures_.clear();
    }
    rb.system_ = nullptr;
    if (!notify) return;   // torn down without hooks: the hierarchy may be half gone
    // The colliders stay: they become static or go to a parent's body.
    for (Collider2D* c : orphans)
        if (c->system_ == this) Attach(*c);
    // Delivered after the colliders have settled on their next body, so hooks meet a finished
    // state.
    Deliver(exits);
}

// ---------------------------------------------------------- colliders ----

Rigidbody2D* PhysicsSystem::ResolveBody(const Collider2D& c) const {
    // The nearest one wins, starting at the collider's own object. Whether it has a Box2D body is
    // not asked: a collider under a switched-off Rigidbody2D waits for it rather than turning
    // static.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
            if (!rb->dying_) return rb;
    return nullptr;
}

void PhysicsSystem::Register(Collider2D& c) {
    if (c.system_ == this) return;
    c.system_ = this;
    colliders_.push_back(&c);
    Attach(c);
}

void PhysicsSystem::Unregister(Collider2D& c, bool notify) {
    if (c.system_ != this) return;
    std::vector<ContactEvent> exits;
    // Collects the contacts first, takes the collider out completely, and delivers last, so a hook
    // that enables or disables things finds the lists in order.
    TakeExits(c, exits);
    DropFixtures(c);
    if (c.rb_) {
        auto& list = c.rb_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        c.rb_->massDirty_ = true;
        c.rb_ = nullptr;
    }
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
    c.system_ = nullptr;
    if (notify) Deliver(exits);
}

void PhysicsSystem::DropFixtures(Collider2D& c) {
    if (c.body_) {
        // A body made for this collider alone goes as a whole, fixtures included. A shared one
        // loses just this collider's fixtures, and Box2D then recomputes its mass, hence the dirty
        // mark.
        if (c.ownsBody_) {
            world_.DestroyBody(c.body_);
        } else {
            for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
            if (c.rb_) c.rb_->massDirty_ = true;
        }
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
}

void PhysicsSystem::CreateOwnBody(Collider2D& c) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // The body takes the collider's position and z-angle, so what remains in the shape frame is
    // mainly the scale.
    Pose pose = PoseOf(c.transform());
    def.position = pose.p;
    def.angle = pose.angle;
    c.body_ = world_.CreateBody(&def);
    c.ownsBody_ = true;
}

void PhysicsSystem::Attach(Collider2D& c) {
    Rigidbody2D* rb = ResolveBody(c);
    // Must come before rb_ changes, since the old body has to lose the fixtures and get the dirty
    // mark.
    DropFixtures(c);
    if (c.rb_ != rb) {
        if (c.rb_) {
            auto& list = c.rb_->colliders_;
            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
            c.rb_->massDirty_ = true;
        }
        c.rb_ = rb;
        if (rb) {
            rb->colliders_.push_back(&c);
            if (!rb->system_) rb->system_ = this;
        }
    }
    // SyncCollider compares with this to notice that the object was moved under another parent.
    c.parent_ = c.transform().parent();
    if (rb) {
        if (!rb->body_) return;   // its body is disabled or not simulated: wait for it
        c.body_ = rb->body_;
        c.ownsBody_ = false;
    } else {
        CreateOwnBody(c);
    }
    Rebuild(c);
}

Affine2 PhysicsSystem::ShapeFrame(const Collider2D& c) const {
    // Needs body_, and a body already at its current pose, or the frame comes out shifted.
    return Relative(c.body_->GetTransform(), WorldAffine(c.transform()));
}

// Makes the fixtures anew from the current fields and scale. Running contacts survive this, since
// pairs_ is keyed by collider and not by fixture.
void PhysicsSystem::Rebuild(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    Affine2 frame = ShapeFrame(c);
    detail::ShapeSink sink(frame);
    c.BuildShapes(sink);
    b2FixtureDef def;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.isSensor = c.isTrigger;
    def.density = c.isTrigger ? 0.0f : 1.0f;   // triggers add no mass
    // The way back from a fixture to its collider, used by the contact search and the queries.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (auto& s : sink.shapes) {
        def.shape = &s.shape();
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
    // From here on, the state just built is recorded for SyncCollider to compare with. A value
    // left out would be seen as changed at each sync and rebuild the collider every time.
    c.shapeFrame_ = frame;
    c.builtTrigger_ = c.isTrigger;
    c.builtOffset_ = c.offset;
    c.KeepShape();
    c.version_ = c.transform().version();
    // Adding or removing fixtures made Box2D recompute the mass from densities, so the requested
    // one is applied again.
    if (c.rb_) ApplyMass(*c.rb_);
    WakeAround(c);
}

void PhysicsSystem::SyncCollider(Collider2D& c) {
    if (c.system_ != this || stepping_) return;
    Transform& t = c.transform();
    if (t.parent() != c.parent_) {
        c.parent_ = t.parent();
        // A new parent need not mean a new body. If it does, Attach rebuilds everything and no
        // more is to be checked; otherwise the ordinary comparison goes on.
        if (ResolveBody(c) != c.rb_) {
            Attach(c);
            return;
        }
    }
    // Attached to a Rigidbody2D that is out of the simulation: there is nothing to update until
    // EnterSimulation.
    if (!c.body_) return;
    bool changed = c.isTrigger != c.builtTrigger_ || c.offset != c.builtOffset_ || c.ShapeChanged();
    uint64_t v = t.version();
    if (!changed && v == c.version_) return;
    bool moved = false;
    // A body of the collider's own has no Rigidbody2D to move it, so it follows the transform
    // here.
    if (c.ownsBody_) {
        Pose pose = PoseOf(t);
        if (!(pose.p == c.body_->GetPosition()) || pose.angle != c.body_->GetAngle()) {
            c.body_->SetTransform(pose.p, pose.angle);
            moved = true;
        }
    }
    // Compared after the body has moved, so a plain move or turn leaves the frame as it was and
    // the fixtures stay. A new scale, or a shift relative to a Rigidbody2D, shows up as a
    // difference.
    if (!changed) changed = !Near(ShapeFrame(c), c.shapeFrame_);
    c.version_ = v;
    if (changed) Rebuild(c);
    else if (moved) WakeAround(c);
}

void PhysicsSystem::WakeAround(const Collider2D& c) {
    if (!c.body_) return;
    if (c.body_->GetType() != b2_staticBody) {
        c.body_->SetAwake(true);
        return;
    }
    // A static shape that moved or changed: bodies asleep on it must notice.
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f : c.fixtures_) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, c.body_->GetTransform(), 0);
        // The margin finds bodies that rest against the shape without overlapping it.
        box.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
        box.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
        world_.QueryAABB(&waker, box);
    }
}

// ----------------------------------------------------------- contacts ----

void PhysicsSystem::TakeExits(const Collider2D& c, std::vector<ContactEvent>& out) {
    uint64_t id = c.GetInstanceID();
    // The collider may be either half of a key, so the whole map is scanned.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a != id && it->first.b != id) {
            ++it;
            continue;
        }
        // The pair is erased in either case, but an event needs both colliders to be alive.
        if (it->second.a && it->second.b) {
            ContactEvent e{Phase::Exit, it->first, it->second.a, it->second.b, {}, {}, {}};
            out.push_back(std::move(e));
        }
        it = pairs_.erase(it);
    }
}

bool PhysicsSystem::Listens(const Collider2D& c, unsigned hookBit) const {
    auto any = [hookBit](const GameObject& g) {
        for (auto& comp : g.components())
            if (comp->hookMask() & hookBit) return true;
        return false;
    };
    // Asks whether a hook of this kind exists on the collider's object or its Rigidbody2D's, so
    // that events without a receiver are not built. The pairs are tracked regardless.
    if (any(c.gameObject())) return true;
    return c.rb_ && &c.rb_->gameObject() != &c.gameObject() && any(c.rb_->gameObject());
}

void PhysicsSystem::FindCollisionPairs(std::vector<Current>& out) {
    struct Rec {
        PairKey key;
        Collider2D* a;
        Collider2D* b;
        b2Contact* contact;
        bool flip;
        int ia, ib;
    };
    std::vector<Rec> recs;
    auto indexOf = [](const Collider2D* c, const b2Fixture* f) {
        // The usual single fixture needs no search.
        if (c->fixtures_.size() < 2) return 0;
        return static_cast<int>(std::find(c->fixtures_.begin(), c->fixtures_.end(), f) - c->fixtures_.begin());
    };
    for (b2Contact* k = world_.GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        // The lower ID goes first, so a pair has one key however Box2D orders its fixtures.
        // Box2D's normal points from its A to its B, and flip remembers when it has to be turned
        // round.
        bool flip = ca->GetInstanceID() > cb->GetInstanceID();
        if (flip) {
            std::swap(ca, cb);
            std::swap(fa, fb);
        }
        recs.push_back({{ca->GetInstanceID(), cb->GetInstanceID(), Kind::Collision}, ca, cb, k, flip,
                        indexOf(ca, fa), indexOf(cb, fb)});
    }
    // Box2D's contact list has no order to rely on; sorting by key and then by fixture makes hooks
    // and contact points come in a repeatable order.
    std::sort(recs.begin(), recs.end(), [](const Rec& x, const Rec& y) {
        if (x.key != y.key) return x.key < y.key;
        return x.ia != y.ia ? x.ia < y.ia : x.ib < y.ib;
    });
    for (size_t i = 0; i < recs.size();) {
        Current cur{recs[i].key, recs[i].a, recs[i].b, {}};
        bool listen = Listens(*cur.a, kHookCollision) || Listens(*cur.b, kHookCollision);
        // Joins the contacts of several fixtures into one entry: two touching fixtures of one
        // collider give a single pair with the points of both. Without a listener the points are
        // skipped, but the pair still goes out so that its enter and exit stay correct.
        for (; i < recs.size() && recs[i].key == cur.key; ++i) {
            if (!listen) continue;
            b2WorldManifold wm;
            recs[i].contact->GetWorldManifold(&wm);
            b2Vec2 n = recs[i].flip ? -wm.normal : wm.normal;
            int count = recs[i].contact->GetManifold()->pointCount;
            for (int j = 0; j < count; ++j)
                cur.points.push_back({FromB2(wm.points[j]), FromB2(n), wm.separations[j], {}});
        }
        out.push_back(std::move(cur));
    }
}

void PhysicsSystem::FindTriggerPairs(std::vector<Current>& out) {
    // Every reported pair holds a trigger and a non-static body: search from
    // whichever of the two groups is smaller.
    std::vector<Collider2D*> triggers, movers;
    for (Collider2D* c : colliders_) {
        if (c->fixtures_.empty()) continue;
        // The value the fixtures were built with, not isTrigger, which may have been changed
        // since.
        if (c->builtTrigger_) triggers.push_back(c);
        if (c->body_->GetType() != b2_staticBody) movers.push_back(c);
    }
    if (triggers.empty() || movers.empty()) return;
    // With 3 triggers and 500 colliders on moving bodies, this searches around 3 instead of 500.
    const auto& from = triggers.size() <= movers.size() ? triggers : movers;

    struct Gather : b2QueryCallback {
        Collider2D* self = nullptr;
        std::vector<std::pair<Collider2D*, Collider2D*>> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* o = ColliderOf(f);
            if (o && o != self) {
                if (self->GetInstanceID() < o->GetInstanceID()) found.emplace_back(self, o);
                else found.emplace_back(o, self);
            }
            return true;
        }
    } gather;
    for (Collider2D* c : from) {
        gather.self = c;
        for (b2Fixture* f : c->fixtures_) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, c->body_->GetTransform(), 0);
            // Finds candidates by their boxes, which may be a little larger than the shapes;
            // ShapesOverlap decides further down.
            world_.QueryAABB(&gather, box);
        }
    }
    auto& found = gather.found;
    // A pair can be found from both sides and once per fixture. Sorting brings the repeats
    // together for unique, and by ID rather than by address it is repeatable too.
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.first->GetInstanceID() != y.first->GetInstanceID())
            return x.first->GetInstanceID() < y.first->GetInstanceID();
        return x.second->GetInstanceID() < y.second->GetInstanceID();
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (auto [a, b] : found) {
        // A search from the moving colliders also finds pairs of solid ones, and one from the
        // triggers finds static pairs; neither is reported.
        if (!a->builtTrigger_ && !b->builtTrigger_) continue;
        if (a->body_ == b->body_) continue;   // one body
        if (a->body_->GetType() == b2_staticBody && b->body_->GetType() == b2_staticBody) continue;
        bool hit = false;
        for (b2Fixture* fa : a->fixtures_) {
            for (b2Fixture* fb : b->fixtures_)
                if (detail::ShapesOverlap(*fa->GetShape(), a->body_->GetTransform(), *fb->GetShape(),
                                          b->body_->GetTransform())) {
                    hit = true;
                    break;
                }
            if (hit) break;
        }
        if (hit) out.push_back({{a->GetInstanceID(), b->GetInstanceID(), Kind::Trigger}, a, b, {}});
    }
}

void PhysicsSystem::UpdateContacts() {
    std::vector<Current> cur;
    FindCollisionPairs(cur);
    FindTriggerPairs(cur);
    // Collision and trigger pairs were appended one group after the other, but the merge below
    // needs them in the key order of pairs_.
    std::sort(cur.begin(), cur.end(), [](const Current& x, const Current& y) { return x.key < y.key; });

    std::vector<ContactEvent> exits, enters, stays;
    auto event = [&](Phase ph, const PairKey& key, Collider2D* a, Collider2D* b, std::vector<ContactPoint2D> pts) {
        unsigned bit = key.kind == Kind::Trigger ? kHookTrigger : kHookCollision;
        if (!Listens(*a, bit) && !Listens(*b, bit)) return;
        ContactEvent e{ph, key, Ref<Collider2D>(a), Ref<Collider2D>(b), PreStepVelocity(*a), PreStepVelocity(*b),
                       std::move(pts)};
        (ph == Phase::Enter ? enters : stays).push_back(std::move(e));
    };
    auto it = pairs_.begin();
    size_t i = 0;
    // Walks the previous and the current pairs side by side. A key in the old set alone is an
    // exit, in the new one alone an enter, in both a stay: from {A, B} to {B, C}, A exits, B stays
    // and C enters.
    while (it != pairs_.end() || i < cur.size()) {
        if (i == cur.size() || (it != pairs_.end() && it->first < cur[i].key)) {
            // Null if a collider has gone in the meantime; the pair is then erased without an
            // event.
            Collider2D* a = it->second.a.get();
            Collider2D* b = it->second.b.get();
            if (a && b && (Listens(*a, it->first.kind == Kind::Trigger ? kHookTrigger : kHookCollision) ||
                           Listens(*b, it->first.kind == Kind::Trigger ? kHookTrigger : kHookCollision)))
                exits.push_back({Phase::Exit, it->first, it->second.a, it->second.b, {}, {}, {}});
            it = pairs_.erase(it);
        } else if (it == pairs_.end() || cur[i].key < it->first) {
            Current& c = cur[i++];
            // The new pair goes in just before it, which keeps pointing at the old pair still to
            // be compared.
            pairs_.emplace_hint(it, c.key, Pair{Ref<Collider2D>(c.a), Ref<Collider2D>(c.b)});
            event(Phase::Enter, c.key, c.a, c.b, std::move(c.points));
        } else {
            Current& c = cur[i++];
            ++it;
            event(Phase::Stay, c.key, c.a, c.b, std::move(c.points));
        }
    }
    if (exits.empty() && enters.empty() && stays.empty()) return;
    std::vector<ContactEvent> all = std::move(exits);
    for (auto& e : enters) all.push_back(std::move(e));
    for (auto& e : stays) all.push_back(std::move(e));
    // Happens after the merge is finished, since hooks can remove entries from pairs_ and would
    // invalidate the iterator.
    Deliver(all);
}

void PhysicsSystem::Deliver(std::vector<ContactEvent>& events) {
    // A counter and not a flag, because a hook that disables a collider starts another delivery
    // inside this one.
    ++delivering_;
    for (auto& e : events) {
        if (!e.a || !e.b) continue;
        // Exits have already left pairs_, so looking them up would drop them all.
        bool ongoing = e.phase != Phase::Exit;
        if (ongoing && !pairs_.count(e.key)) continue;   // ended by an earlier callback
        DeliverSide(e, true);
        // Asked again, because the hooks of the first side may have ended the contact.
        if (ongoing && !pairs_.count(e.key)) continue;
        DeliverSide(e, false);
    }
    --delivering_;
}

void PhysicsSystem::DeliverSide(const ContactEvent& e, bool sideA) {
    Collider2D* self = (sideA ? e.a : e.b).get();
    Ref<Collider2D> otherRef = sideA ? e.b : e.a;
    if (!self || !otherRef) return;
    bool trigger = e.key.kind == Kind::Trigger;
    unsigned bit = trigger ? kHookTrigger : kHookCollision;

    // Collected before the first hook runs, because a hook may add or remove components. Being
    // Refs, they are tested again just before use.
    std::vector<Ref<Component>> recipients;
    auto add = [&](GameObject& g) {
        for (auto& comp : g.components())
            if (comp->hookMask() & bit) recipients.emplace_back(comp.get());
    };
    GameObject& own = self->gameObject();
    add(own);
    Rigidbody2D* rb = self->attachedRigidbody();
    if (rb && &rb->gameObject() != &own) add(rb->gameObject());
    if (recipients.empty()) return;

    Collision2D collision;
    if (!trigger) {
        Collider2D* other = otherRef.get();
        collision.collider = otherRef;
        collision.otherCollider = Ref<Collider2D>(self);
        collision.rigidbody = Ref<Rigidbody2D>(other->attachedRigidbody());
        collision.otherRigidbody = Ref<Rigidbody2D>(rb);
        Vector2 mine = sideA ? e.velocityA : e.velocityB;
        Vector2 theirs = sideA ? e.velocityB : e.velocityA;
        // As seen from the receiving side: moving at (3, 0) into something at rest gives (-3, 0),
        // and the other side gets (3, 0).
        collision.relativeVelocity = theirs - mine;
        collision.contacts = e.points;
        for (auto& p : collision.contacts) {
            if (sideA) p.normal = -p.normal;   // stored from a towards b
            p.relativeVelocity = collision.relativeVelocity;
        }
    }

    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                                      "OnCollisionExit2D"};
    // The phase serves as the index, so both name lists must keep the order of the Phase values.
    const char* what = (trigger ? kTriggerNames : kCollisionNames)[static_cast<int>(e.phase)];
    for (auto& r : recipients) {
        Component* comp = r.get();
        Collider2D* other = otherRef.get();
        // An earlier hook destroyed the other collider, so there is nothing left to pass to the
        // remaining recipients.
        if (!other) break;
        if (!comp || !Reachable(comp->gameObject())) continue;
        detail::InvokeGuarded(comp, what, [&] {
            if (trigger) {
                switch (e.phase) {
                    case Phase::Enter: comp->OnTriggerEnter2D(*other); break;
                    case Phase::Stay: comp->OnTriggerStay2D(*other); break;
                    case Phase::Exit: comp->OnTriggerExit2D(*other); break;
                }
            } else {
                switch (e.phase) {
                    case Phase::Enter: comp->OnCollisionEnter2D(collision); break;
                    case Phase::Stay: comp->OnCollisionStay2D(collision); break;
                    case Phase::Exit: comp->OnCollisionExit2D(collision); break;
                }
            }
        });
    }
}

bool PhysicsSystem::IsTouching(const Collider2D& a, const Collider2D& b) const {
    uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    // Keys hold the lower ID first, so the order of the arguments does not matter. The answer is
    // the state after the last step, without a new overlap test.
    if (x > y) std::swap(x, y);
    return pairs_.count({x, y, Kind::Trigger}) || pairs_.count({x, y, Kind::Collision});
}

// ------------------------------------------------------------ queries ----

bool PhysicsSystem::Accepts(const Collider2D& c, int layerMask) const {
    if (c.builtTrigger_ && !queriesHitTriggers) return false;
    // Picks the bit of the object's layer: layer 2 with a mask of ~4 gives 0 and is rejected. The
    // & 31 keeps the shift within the width of the mask.
    return (static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(c.gameObject().layer) & 31u)) & 1u;
}

void PhysicsSystem::SortByDepth(std::vector<Collider2D*>& list) const {
    // The order by address serves just to remove colliders found through several fixtures; the
    // real order follows.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(list.size());
    // Reads the depth once per collider instead of at each comparison.
    for (Collider2D* c : list) keyed.emplace_back(c->transform().position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second->GetInstanceID() < y.second->GetInstanceID();
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

std::vector<Collider2D*> PhysicsSystem::Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask) {
    SyncAll();
    struct Gather : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } gather;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    // Box candidates first; layer and trigger filter and the exact test follow outside the
    // callback.
    world_.QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : gather.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Accepts(*c, layerMask)) continue;
        if (detail::ShapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), shape, xf)) out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPoint(Vector2 p, int layerMask) {
    SyncAll();
    struct Gather : b2QueryCallback {
        b2Vec2 p;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(p)) found.push_back(f);
            return true;
        }
    } gather;
    gather.p = ToB2(p);
    b2AABB box;
    // A tiny box is enough to find candidates, and TestPoint then decides.
    box.lowerBound = gather.p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = gather.p + b2Vec2(b2_epsilon, b2_epsilon);
    world_.QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : gather.found)
        if (Collider2D* c = ColliderOf(f); c && Accepts(*c, layerMask)) out.push_back(c);
    SortByDepth(out);
    return out;
}

std::vector<RaycastHit2D> PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    float len = direction.magnitude();
    // Written as negations so that NaN fails as well; an infinite distance passes.
    if (!(len > 0) || !(distance >= 0)) return hits;
    // With a unit direction, distances come out in world units: direction (0, 5) and distance 2
    // reach 2 units up, not 10.
    Vector2 d = direction / len;
    bool bounded = std::isfinite(distance);
    auto hitOf = [&](Collider2D* c, Vector2 point, Vector2 normal, float dist) {
        RaycastHit2D h;
        h.collider = Ref<Collider2D>(c);
        h.point = point;
        h.normal = normal;
        h.distance = dist;
        h.fraction = bounded && distance > 0 ? dist / distance : 0.0f;
        return h;
    };
    std::vector<Collider2D*> inside;
    // Box2D's ray does not report a shape that it starts inside, so those colliders are found
    // separately and entered at distance 0, with a normal against the ray.
    if (queriesStartInColliders) inside = OverlapPoint(origin, layerMask);   // syncs
    else SyncAll();
    for (Collider2D* c : inside) hits.push_back(hitOf(c, origin, -d, 0.0f));

    // Clip the ray to the space the shapes occupy, so an unbounded ray keeps
    // its precision.
    b2AABB all;
    bool any = false;
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) {
            const b2AABB& box = f->GetAABB(0);
            if (!any) all = box;
            else all.Combine(box);
            any = true;
        }
    float reach = distance;
    if (any) {
        float tmin = 0.0f, tmax = bounded ? distance : std::numeric_limits<float>::max();
        const float o[2] = {origin.x, origin.y}, dir[2] = {d.x, d.y};
        const float lo[2] = {all.lowerBound.x - 1, all.lowerBound.y - 1};
        const float hi[2] = {all.upperBound.x + 1, all.upperBound.y + 1};
        for (int k = 0; k < 2; ++k) {
            // Parallel to this pair of edges, the ray is either between them for its whole length
            // or misses; -1 marks the miss and avoids dividing by almost zero.
            if (std::fabs(dir[k]) < 1e-12f) {
                if (o[k] < lo[k] || o[k] > hi[k]) tmax = -1;
                continue;
            }
            // The stretch of the ray between the two edges, intersected with what is left so far.
            // From x = 0 along +x, with shapes from 0 to 10 and the margin of 1, it is -1 to 11,
            // so the ray ends at 11.
            float t1 = (lo[k] - o[k]) / dir[k], t2 = (hi[k] - o[k]) / dir[k];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
        }
        // Just the far end is cut and the start stays at the origin, so fraction * reach below is
        // still the distance from there.
        reach = tmax >= tmin ? tmax : 0.0f;
    } else {
        reach = 0;
    }
    if (reach > 1e-6f) {
        struct Gather : b2RayCastCallback {
            struct Hit {
                b2Fixture* f;
                b2Vec2 point, normal;
                float fraction;
            };
            std::vector<Hit> found;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                found.push_back({f, point, normal, fraction});
                // Returning 1 goes on with the ray at full length; a smaller value would shorten
                // it and lose hits further away.
                return 1.0f;
            }
        } gather;
        world_.RayCast(&gather, ToB2(origin), ToB2(origin + d * reach));
        for (auto& g : gather.found) {
            Collider2D* c = ColliderOf(g.f);
            if (!c || !Accepts(*c, layerMask)) continue;
            float dist = g.fraction * reach;
            // One hit per collider, the nearest. A collider entered above at distance 0 keeps that
            // hit.
            auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
            if (same == hits.end()) hits.push_back(hitOf(c, FromB2(g.point), FromB2(g.normal), dist));
            else if (dist < same->distance) *same = hitOf(c, FromB2(g.point), FromB2(g.normal), dist);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider.get()->GetInstanceID() < y.collider.get()->GetInstanceID();
    });
    return hits;
}

std::vector<RaycastHit2D> PhysicsSystem::RayIntersection(const Ray& ray, float distance, int layerMask) {
    SyncAll();
    std::vector<RaycastHit2D> hits;
    float len = ray.direction.magnitude();
    if (!(len > 0)) return hits;
    Vector3 u = ray.direction / len;
    if (std::fabs(u.z) < 1e-6f) return hits;   // along the plane: never meets a collider's face
    for (Collider2D* c : colliders_) {
        if (c->fixtures_.empty() || !Accepts(*c, layerMask)) continue;
        // How far along the ray the collider's plane lies: from z = -10 straight along +z to a
        // collider at z = 0 it is 10. A negative value lies behind the origin.
        float t = (c->transform().position().z - ray.origin.z) / u.z;
        if (t < 0 || t > distance) continue;
        b2Vec2 p{ray.origin.x + u.x * t, ray.origin.y + u.y * t};
        bool inside = false;
        // The plane is hit at one point, so a plain point test against the fixtures settles it.
        for (b2Fixture* f : c->fixtures_) inside = inside || f->TestPoint(p);
        if (!inside) continue;
        RaycastHit2D h;
        h.collider = Ref<Collider2D>(c);
        h.point = FromB2(p);
        h.distance = t;
        h.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0.0f;
        hits.push_back(h);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider.get()->GetInstanceID() < y.collider.get()->GetInstanceID();
    });
    return hits;
}

Bounds PhysicsSystem::BoundsOf(const Collider2D& c) const {
    if (c.fixtures_.empty()) return Bounds();
    const b2Transform& xf = c.body_->GetTransform();
    // Starts inside out, so that the first shape sets both corners.
    b2Vec2 lo{b2_maxFloat, b2_maxFloat}, hi{-b2_maxFloat, -b2_maxFloat};
    for (const b2Fixture* f : c.fixtures_) {
        const b2Shape* s = f->GetShape();
        if (s->GetType() == b2Shape::e_circle) {
            auto* circle = static_cast<const b2CircleShape*>(s);
            // Worked out from the shape itself, because the boxes Box2D keeps for its search are
            // enlarged.
            b2Vec2 p = b2Mul(xf, circle->m_p);
            b2Vec2 r{circle->m_radius, circle->m_radius};
            lo = b2Min(lo, p - r);
            hi = b2Max(hi, p + r);
        } else {
            auto* poly = static_cast<const b2PolygonShape*>(s);
            for (int i = 0; i < poly->m_count; ++i) {
                b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
                lo = b2Min(lo, p);
                hi = b2Max(hi, p);
            }
        }
    }
    float z = c.transform().position().z;
    // Flat in z and placed at the transform's depth: corners (1, 2) and (3, 6) give centre (2, 4)
    // and size (2, 4).
    return Bounds({0.5f * (lo.x + hi.x), 0.5f * (lo.y + hi.y), z}, {hi.x - lo.x, hi.y - lo.y, 0});
}

}  // namespace engine
