/*
 * Implements the dirty-pot stove step with empty operations and publishes its dish counters and
 * camera zoom settings. None of the bodies touches a camera, so the zoom members are plain data as
 * far as this code goes.
 */
#include "game/Template/StoveState_RemoveDirtyPot.h"

void StoveState_RemoveDirtyPot::OnEnter() {}
void StoveState_RemoveDirtyPot::OnExit() {}
void StoveState_RemoveDirtyPot::OnAllDishRemoved() {}
void StoveState_RemoveDirtyPot::IncrementDishRemoveCount() {}
// A constant 0, independent of dishRemoveCount.
int StoveState_RemoveDirtyPot::GetDishRemoveCount() { return 0; }
// Neither this nor OnDestroy does any work, so originalOrthoSize and originalPosition are not set
// or used by them.
void StoveState_RemoveDirtyPot::Start() {}
void StoveState_RemoveDirtyPot::OnDestroy() {}

void StoveState_RemoveDirtyPot::Reflect(engine::TypeInfo<StoveState_RemoveDirtyPot>& t) {
    t.Base<engine::Component>();
    t.Field("dishRemoveCount", &StoveState_RemoveDirtyPot::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &StoveState_RemoveDirtyPot::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &StoveState_RemoveDirtyPot::stateTransitionDelay);
    t.Field("zoomCamera", &StoveState_RemoveDirtyPot::zoomCamera);
    t.Field("zoomTarget", &StoveState_RemoveDirtyPot::zoomTarget);
    // This, zoomedOrthoSize and originalOrthoSize are three separate entries. Nothing ties a
    // string to its member, so pairing a key with the wrong one of them could still compile.
    t.Field("defaultOrthoSize", &StoveState_RemoveDirtyPot::defaultOrthoSize);
    t.Field("zoomedOrthoSize", &StoveState_RemoveDirtyPot::zoomedOrthoSize);
    t.Field("zoomDuration", &StoveState_RemoveDirtyPot::zoomDuration);
    t.Field("zoomOffset", &StoveState_RemoveDirtyPot::zoomOffset);
    t.Field("zoomCameraDepth", &StoveState_RemoveDirtyPot::zoomCameraDepth);
    t.Field("mainCamera", &StoveState_RemoveDirtyPot::mainCamera);
    t.Field("originalOrthoSize", &StoveState_RemoveDirtyPot::originalOrthoSize);
    t.Field("originalPosition", &StoveState_RemoveDirtyPot::originalPosition);
    // GetDishRemoveCount, Start and OnDestroy are not among the listed methods.
    t.Method("OnEnter", &StoveState_RemoveDirtyPot::OnEnter);
    t.Method("OnExit", &StoveState_RemoveDirtyPot::OnExit);
    t.Method("OnAllDishRemoved", &StoveState_RemoveDirtyPot::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &StoveState_RemoveDirtyPot::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(StoveState_RemoveDirtyPot, "StoveState_RemoveDirtyPot")
