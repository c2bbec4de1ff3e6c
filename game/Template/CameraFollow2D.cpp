/*
 * Reflects the camera's follow settings, bounds and running state, and registers the type.
 * Following, resetting and the frame callback do no work, so isFollowing and isResetting keep
 * whatever value they hold.
 */
#include "game/Template/CameraFollow2D.h"

void CameraFollow2D::StartFollowing(engine::Ref<engine::Transform>, float) {}
// Returns a value-initialised Routine at once; this is an ordinary function, not a coroutine body,
// so the delay is not waited for.
engine::Routine CameraFollow2D::StartFollowingWithDelay(engine::Ref<engine::Transform>, float) { return {}; }
void CameraFollow2D::StopFollowing() {}
void CameraFollow2D::ResetCamera() {}
engine::Routine CameraFollow2D::ResetSmooth() { return {}; }
void CameraFollow2D::ChangeTarget(engine::Ref<engine::Transform>) {}
void CameraFollow2D::Awake() {}
// The camera is not moved and the bounds are not applied, whatever useBoundaries says.
void CameraFollow2D::LateUpdate() {}
void CameraFollow2D::OnDrawGizmos() {}

void CameraFollow2D::Reflect(engine::TypeInfo<CameraFollow2D>& t) {
    t.Base<engine::Component>();
    t.Field("smoothSpeed", &CameraFollow2D::smoothSpeed);
    t.Field("deadZoneWidth", &CameraFollow2D::deadZoneWidth);
    t.Field("deadZoneHeight", &CameraFollow2D::deadZoneHeight);
    t.Field("lookAheadX", &CameraFollow2D::lookAheadX);
    t.Field("lookAheadY", &CameraFollow2D::lookAheadY);
    t.Field("movementThreshold", &CameraFollow2D::movementThreshold);
    t.Field("lookAheadSmoothTime", &CameraFollow2D::lookAheadSmoothTime);
    t.Field("followX", &CameraFollow2D::followX);
    t.Field("followY", &CameraFollow2D::followY);
    t.Field("resetPosition", &CameraFollow2D::resetPosition);
    t.Field("resetLerpSpeed", &CameraFollow2D::resetLerpSpeed);
    t.Field("useBoundaries", &CameraFollow2D::useBoundaries);
    t.Field("minPosition", &CameraFollow2D::minPosition);
    t.Field("maxPosition", &CameraFollow2D::maxPosition);
    t.Field("target", &CameraFollow2D::target);
    t.Field("isFollowing", &CameraFollow2D::isFollowing);
    t.Field("isResetting", &CameraFollow2D::isResetting);
    t.Field("lastTargetPosition", &CameraFollow2D::lastTargetPosition);
    t.Field("currentLookAhead", &CameraFollow2D::currentLookAhead);
    t.Field("lookAheadVelocity", &CameraFollow2D::lookAheadVelocity);
    // Three operations are registered. StartFollowing and the two functions that return a Routine
    // are left out, so they are reached by direct C++ calls and not by a name registered here.
    t.Method("StopFollowing", &CameraFollow2D::StopFollowing);
    t.Method("ResetCamera", &CameraFollow2D::ResetCamera);
    t.Method("ChangeTarget", &CameraFollow2D::ChangeTarget);
}

ENGINE_REGISTER_TYPE(CameraFollow2D, "CameraFollow2D")
