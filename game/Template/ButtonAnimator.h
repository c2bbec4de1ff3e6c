#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Button animator (panel listeners template): holds its scene data; every operation does nothing.
class ButtonAnimator : public engine::Component {
public:
    float animationDuration = 0.0f;
    float spawnOffset = 0.0f;

    void Start() override;

    static void Reflect(engine::TypeInfo<ButtonAnimator>& t);
};
