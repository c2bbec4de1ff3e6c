/*
 * Declares the settings for a popup and a scale effect, together with the callbacks for enabling
 * and disabling.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"

// Soap live animation (effects template): holds its scene data; every operation does nothing.
class SoapLiveAnimation : public engine::Component {
public:
    bool playPopupOnEnable = false;
    float popupFrom = 0.0f;
    float popupDuration = 0.0f;
    // The braces value-initialise the ease; without them an enum type would start with an
    // indeterminate value.
    engine::tween::Ease popupEase{};
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    engine::Vector2 scaleOffset;
    engine::Vector3 baseScale;
    float duration = 0.0f;

    void LiveEffect();
    void RepeatLiveEffect();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<SoapLiveAnimation>& t);
};
