/*
 * Declares a component that holds the references, target positions and per-phase durations of a
 * stick, its hole and its dirt. The members are public and the numeric ones start at zero, so a
 * new instance carries no usable timing until values are assigned.
 */
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Electric stick 2D (generic tools template): holds its scene data; every operation does nothing.
class ElectricStick2D : public engine::Component {
public:
    engine::Ref<engine::Transform> stick;
    engine::Ref<engine::Transform> hole;
    engine::Ref<engine::Transform> dirt;
    // Has no initializer, unlike the floats below, so its starting value is whatever the default
    // constructor of Vector3 gives.
    engine::Vector3 centerPosition;
    float exitX = 0.0f;
    float dirtTargetY = 0.0f;
    float enterDuration = 0.0f;
    float moveDuration = 0.0f;
    float shakeDuration = 0.0f;
    float dirtMoveDuration = 0.0f;
    float exitDuration = 0.0f;
    float shakeStrength = 0.0f;
    int vibrato = 0;
    float tapOffsetRadius = 0.0f;
    bool hasTapped = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::GameObject> TutorialThumb;

    void CheckTap(engine::Vector2 worldPos);
    void ActivateStick();

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ElectricStick2D>& t);
};
