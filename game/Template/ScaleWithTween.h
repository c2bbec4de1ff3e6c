#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"

// Scale with tween (tool set template): holds its scene data; every operation does nothing.
class ScaleWithTween : public engine::Component {
public:
    float duration = 0.0f;
    engine::tween::Ease easeType;
    engine::Vector3 initialScale;

    void ScaleTo(float scaleValue);

    void Awake() override;

    static void Reflect(engine::TypeInfo<ScaleWithTween>& t);
};
