/*
 * Declares a component that pairs a 2D light with intensity and duration limits and keeps a handle
 * to a tween.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

// Light flicker (effects template): holds its scene data; every operation does nothing.
class LightFlicker : public engine::Component {
public:
    engine::Ref<engine::Light2D> light2D;
    // Nothing in the types keeps a minimum at or below its maximum. With the defaults both ranges
    // are the single value 0.
    float minIntensity = 0.0f;
    float maxIntensity = 0.0f;
    float minDuration = 0.0f;
    float maxDuration = 0.0f;
    engine::tween::Handle currentTween;

    void StartFlickerLoop();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<LightFlicker>& t);
};
