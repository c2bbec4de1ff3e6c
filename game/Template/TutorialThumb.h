/*
 * Declares a component whose plain numbers start at zero and whose reflected members are joined by
 * one tween handle that is kept out of reflection.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Tutorial thumb (tool set template): holds its scene data; every operation does nothing.
class TutorialThumb : public engine::Component {
public:
    float tapDistance = 0.0f;
    float tapDuration = 0.0f;
    float pauseDuration = 0.0f;
    engine::tween::Ease tapEase;
    engine::Vector3 tapOffset;
    float tapRotationAngle = 0.0f;
    engine::Vector3 rotationAxis;
    engine::tween::Ease rotationEase;
    // Reflect does not list this handle, so code that walks the reflected fields neither sees nor
    // sets it.
    engine::tween::SequenceHandle tapSequence;
    engine::Vector3 originalPosition;
    engine::Quaternion originalRotation;

    void StartTapAnimation();
    void StopTapAnimation();
    void RestartTapAnimation();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<TutorialThumb>& t);
};
