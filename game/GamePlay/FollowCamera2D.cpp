/*
 * Moves the camera each LateUpdate towards the point from DesiredPoint, limited by Clamped;
 * SnapToTarget uses the same two to arrive in one step. The glide home is a tween on the same
 * transform, so SetTarget and BackInitPos kill running tweens before they take over. Both also
 * manage isBackingInit_, which keeps a second glide from starting over a running one.
 */
#include "game/GamePlay/FollowCamera2D.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"

void FollowCamera2D::SetTarget(engine::Ref<engine::GameObject> newTarget, bool enableFollow) {
    engine::tween::Kill(transform());
    target_ = std::move(newTarget);
    // Lowered here rather than left to the killed glide's OnComplete: if it stayed up, BackInitPos
    // would return at once on later calls.
    isBackingInit_ = false;
    follow = enableFollow;
    if (follow && target_) SnapToTarget();
}

engine::Vector3 FollowCamera2D::DesiredPoint() const {
    const engine::Vector3 cam = transform().position();
    const engine::Vector3 at = target_->transform().position();
    // With moveX on, a target x of 3 and an offset of 1 give 4; with moveY off, y is the camera's
    // own, so that axis asks for no movement.
    return {moveX ? at.x + offset.x : cam.x, moveY ? at.y + offset.y : cam.y, cam.z};
}

engine::Vector3 FollowCamera2D::Clamped(engine::Vector3 p) const {
    if (!useBounds) return p;
    // Upper limit first, lower last: with crossed limits the lower one wins.
    p.x = std::max(minBounds.x, std::min(p.x, maxBounds.x));
    p.y = std::max(minBounds.y, std::min(p.y, maxBounds.y));
    return p;
}

void FollowCamera2D::SnapToTarget() {
    if (!target_) return;
    transform().SetPosition(Clamped(DesiredPoint()));
}

void FollowCamera2D::LateUpdate() {
    // With follow on but no target the camera is left alone, so a glide home can run with the
    // switch still set.
    if (!follow || !target_) return;
    const engine::Vector3 cam = transform().position();
    const engine::Vector3 desired = DesiredPoint();
    const float dt = engine::Time::deltaTime();
    // _velocity carries the damping speed from one frame to the next, so it has to live in the
    // object. The other branch moves a fixed distance: camSpeed 4 and a frame of 0.02 s give at
    // most 0.08 units.
    engine::Vector3 next = smoothTime > 0.0f ? engine::Vector3::SmoothDamp(cam, desired, _velocity, smoothTime, dt)
                                             : engine::Vector3::MoveTowards(cam, desired, camSpeed * dt);
    next = Clamped(next);
    transform().SetPosition({next.x, next.y, cam.z});
}

void FollowCamera2D::BackInitPos() {
    if (isBackingInit_) return;
    engine::Log::Info("Back Init");
    engine::tween::Kill(transform());
    // Read the marker first: a missing one faults before the flag is raised,
    // so a later call can still try again.
    const engine::Vector3 home = initPos->transform().position();
    isBackingInit_ = true;
    // The closure holds a Ref and tests it, so a glide that ends after the component is gone
    // writes nothing.
    engine::tween::Move(transform(), home, kBackInitDuration).OnComplete([self = engine::Ref<FollowCamera2D>(this)] {
        if (self) self->isBackingInit_ = false;
    });
}

void FollowCamera2D::FullView(int size) {
    // This comes first because it lowers isBackingInit_, so BackInitPos starts a fresh glide even
    // if one was running.
    SetTarget(nullptr, false);
    BackInitPos();
    if (engine::Camera* cam = engine::Camera::main())
        engine::tween::OrthoSize(*cam, static_cast<float>(size), kFullViewDuration);
}

void FollowCamera2D::Reflect(engine::TypeInfo<FollowCamera2D>& t) {
    t.Base<engine::Component>();
    t.Field("camSpeed", &FollowCamera2D::camSpeed);
    t.Field("initPos", &FollowCamera2D::initPos);
    t.Field("follow", &FollowCamera2D::follow);
    t.Field("moveX", &FollowCamera2D::moveX);
    t.Field("moveY", &FollowCamera2D::moveY);
    t.Field("offset", &FollowCamera2D::offset);
    t.Field("smoothTime", &FollowCamera2D::smoothTime);
    t.Field("useBounds", &FollowCamera2D::useBounds);
    t.Field("minBounds", &FollowCamera2D::minBounds);
    t.Field("maxBounds", &FollowCamera2D::maxBounds);
    t.Field("_velocity", &FollowCamera2D::_velocity);
    t.Method("SnapToTarget", &FollowCamera2D::SnapToTarget);
    t.Method("BackInitPos", &FollowCamera2D::BackInitPos);
    t.Method("FullView", &FollowCamera2D::FullView);
}

ENGINE_REGISTER_TYPE(FollowCamera2D, "FollowCamera2D")
