/*
 * Declares a component that is also an ILevelState, so one object can be held through either base.
 * It keeps the removal counter and its target, the zoom settings, and the camera values as public
 * members.
 */
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/Template/ILevelState.h"

// Step of the template shower area (shower area tap on hole); OnEnter and OnExit leave the scene as it is.
class ShowerAreaTapOnHole : public engine::Component, public ILevelState {
public:
    int dishRemoveCount = 0;
    int RequiredDishesToRemove = 0;
    float stateTransitionDelay = 0.0f;
    engine::Ref<engine::Camera> zoomCamera;
    engine::Ref<engine::Transform> zoomTarget;
    float defaultOrthoSize = 0.0f;
    float zoomedOrthoSize = 0.0f;
    float zoomDuration = 0.0f;
    engine::Vector2 zoomOffset;
    float zoomCameraDepth = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    float originalOrthoSize = 0.0f;
    engine::Vector3 originalPosition;
    // The one data member without an entry in Reflect, so its contents are not published by name.
    engine::tween::SequenceHandle zoomSequence;
    engine::Ref<engine::GameObject> Cam1;
    engine::Ref<engine::GameObject> Cam2;

    void OnEnter() override;
    void OnExit() override;
    void OnAllDishRemoved();
    void IncrementDishRemoveCount();
    // Not const, so it cannot be called through a const object or reference.
    int GetDishRemoveCount();

    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<ShowerAreaTapOnHole>& t);
};
