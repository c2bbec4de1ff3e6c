/*
 * Declares the state for a shaking, scaling and glowing button: tuning values first, then scene
 * references, remembered transform values and the running tween's handle.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Attention shake of a rewarded-ad button (shell template): holds its scene data; every operation does nothing.
class RewardedButtonShake : public engine::Component {
public:
    // Numbers start at zero and flags at false, so a freshly built object has no duration,
    // strength or effect switched on until something assigns them.
    float shakeDuration = 0.0f;
    float shakeStrength = 0.0f;
    int shakeVibrato = 0;
    float shakeRandomness = 0.0f;
    bool snapping = false;
    bool fadeOut = false;
    float delayBetweenShakes = 0.0f;
    bool autoStart = false;
    bool loopShake = false;
    bool enableScaleEffect = false;
    float scaleMultiplier = 0.0f;
    float scaleDuration = 0.0f;
    bool enableGlowEffect = false;
    engine::Ref<engine::Image> glowImage;
    // All four channels are zero, alpha included, so the default colour is fully transparent.
    engine::Color glowColor = {0, 0, 0, 0};
    float glowDuration = 0.0f;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 originalPosition;
    engine::Vector3 originalScale;
    engine::Ref<engine::Button> button;
    // Kept out of Reflect, unlike the other fields in this class.
    engine::tween::SequenceHandle shakeSequence;
    bool isShaking = false;

    void SetPositions();
    void StartShakeAnimation();
    void StopShakeAnimation();
    void PerformShake();
    void PerformIntenseShake();
    void PerformPulseAnimation();
    void OnRewardedAdWatched();
    void ResetButton();
    void OnButtonClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<RewardedButtonShake>& t);
};
