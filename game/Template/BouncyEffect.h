/*
 * Declares a component that holds bounce settings together with a handle for a tween.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/Template/TemplateEnums.h"

// Bouncy effect (effects template): holds its scene data; every operation does nothing.
class BouncyEffect : public engine::Component {
public:
    float bounceScale = 0.0f;
    float bounceDuration = 0.0f;
    int vibrato = 0;
    float elasticity = 0.0f;
    float defualtScale = 0.0f;
    engine::tween::Handle currentBounce;
    // Stored as an int, not a bool, so it can hold values other than 0 and 1.
    int isAllowToAnimate = 0;
    // The braces value-initialise the field; for an enumeration that means zero instead of an
    // indeterminate value.
    LevelObjects levelObjectName{};
    bool isAllowToCheckOnEnable = false;
    bool isAllowToPlayBouncyAnimationDirectly = false;

    void PlayBouncyAnimation();
    void CheckAllowToAnimate();
    void PlayBouncyAnimationDirectly();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<BouncyEffect>& t);
};
