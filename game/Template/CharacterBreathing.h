/*
 * Declares a component whose state is public data with fixed starting values, so a new instance
 * has zero speed and intensity and its flags off. Start and Update override engine hooks, and the
 * other operations are ordinary calls.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Character breathing (effects template): holds its scene data; every operation does nothing.
class CharacterBreathing : public engine::Component {
public:
    float breathingSpeed = 0.0f;
    float breathingIntensity = 0.0f;
    bool startBreathingOnStart = false;
    engine::AnimationCurve breathingCurve;
    bool useUnscaledTime = false;
    // Has no initialiser here, unlike the numbers and flags, so its starting value comes from the
    // default constructor of Ref.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vector3 originalScale;
    float breathingTime = 0.0f;
    bool isBreathing = false;

    void StartBreathing();
    void StopBreathing();
    void PauseBreathing();
    void SetBreathingSpeed(float speed);
    void SetBreathingIntensity(float intensity);
    bool IsBreathing();
    void ResetToOriginalScale();

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<CharacterBreathing>& t);
};
