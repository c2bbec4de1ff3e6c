/*
 * Declares a shake component built on AbstractSingleton, which receives the class itself as its
 * template argument. Public fields hold the target transform, the tuning values and the running
 * time, with the floats starting at zero.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/AbstractSingleton.h"

// Camera shake (shell template): holds its scene data; every operation does nothing.
class CameraShake : public AbstractSingleton<CameraShake> {
public:
    engine::Ref<engine::Transform> cameraTransform;
    float shakeDuration = 0.0f;
    float shakeMagnitude = 0.0f;
    float dampingSpeed = 0.0f;
    engine::Vector3 initialPosition;
    float shakeElapsedTime = 0.0f;

    void TriggerShake();

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<CameraShake>& t);
};
