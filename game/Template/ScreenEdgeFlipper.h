/*
 * Declares a component that keeps edge settings, a camera reference and flip state as public
 * members, with the lifecycle overrides Start and Update beside the callable operations.
 */
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Screen edge flipper (effects template): holds its scene data; every operation does nothing.
class ScreenEdgeFlipper : public engine::Component {
public:
    float leftEdgeThreshold = 0.0f;
    float rightEdgeThreshold = 0.0f;
    bool flipOnLeftEdge = false;
    bool flipOnRightEdge = false;
    bool flipToNegativeOnLeft = false;
    bool flipToNegativeOnRight = false;
    engine::Ref<engine::Camera> mainCamera;
    // No initialiser here, unlike the floats and flags around it; its starting value is whatever
    // Vector3's default construction gives.
    engine::Vector3 originalScale;
    bool isFlipped = false;
    bool canUpdate = false;

    engine::Routine EnableUpdateAfterDelay();
    void FlipObject(bool flipToNegative);
    void ResetFlip();
    void ManualFlip(bool flipToNegative);
    void EnableUpdateNow();

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ScreenEdgeFlipper>& t);
};
