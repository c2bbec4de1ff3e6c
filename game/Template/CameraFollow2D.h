/*
 * Declares the follow camera's settings, running state and a static accessor for a shared
 * reference. Settings and state are public fields with zero or false defaults, while the shared
 * reference is private and can be read only through Instance.
 */
#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Camera follow with a dead zone and look-ahead (shell template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class CameraFollow2D : public engine::Component {
public:
    float smoothSpeed = 0.0f;
    float deadZoneWidth = 0.0f;
    float deadZoneHeight = 0.0f;
    float lookAheadX = 0.0f;
    float lookAheadY = 0.0f;
    float movementThreshold = 0.0f;
    float lookAheadSmoothTime = 0.0f;
    bool followX = false;
    bool followY = false;
    engine::Vector3 resetPosition;
    float resetLerpSpeed = 0.0f;
    bool useBoundaries = false;
    engine::Vector2 minPosition;
    engine::Vector2 maxPosition;
    engine::Ref<engine::Transform> target;
    bool isFollowing = false;
    bool isResetting = false;
    engine::Vector3 lastTargetPosition;
    engine::Vector3 currentLookAhead;
    engine::Vector3 lookAheadVelocity;

    // The default delay applies only to direct calls such as StartFollowing(t); a call through a
    // member pointer must pass both arguments.
    void StartFollowing(engine::Ref<engine::Transform> newTarget, float delay = 0.0f);
    engine::Routine StartFollowingWithDelay(engine::Ref<engine::Transform> newTarget, float delay);
    void StopFollowing();
    void ResetCamera();
    engine::Routine ResetSmooth();
    void ChangeTarget(engine::Ref<engine::Transform> newTarget);
    static engine::Ref<CameraFollow2D> Instance() { return instance_; }

    void Awake() override;
    void LateUpdate() override;
    // Not marked override, unlike the two callbacks above, so the compiler is not asked to match
    // it to a base method.
    void OnDrawGizmos();

    static void Reflect(engine::TypeInfo<CameraFollow2D>& t);

private:
    // Being inline, the static member is defined here, and every source file that includes this
    // header shares the same object.
    static inline engine::Ref<CameraFollow2D> instance_;
};
