/*
 * Declares timing, easing and randomisation settings beside references to the UI objects and the
 * stored original pose. Numbers and flags start at zero and false, so real values have to be
 * assigned from outside.
 */
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// UI drop animation (audio and UI template): holds its scene data; every operation does nothing.
class UIDropAnimation : public engine::Component {
public:
    float popUpDuration = 0.0f;
    float popDownDuration = 0.0f;
    float bounceScale = 0.0f;
    float bounceDuration = 0.0f;
    engine::tween::Ease popUpEase;
    engine::tween::Ease popDownEase;
    bool playOnEnable = false;
    bool autoPopDown = false;
    float autoPopDownDelay = 0.0f;
    bool randomizeStartPosition = false;
    float randomPositionRange = 0.0f;
    bool randomizeRotation = false;
    float maxRotationAngle = 0.0f;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The position is two-dimensional while scale and rotation use the 3D types, so the three
    // cannot be copied wholesale from one set of Vector3 values.
    engine::Vector2 originalPosition;
    engine::Vector3 originalScale;
    engine::Quaternion originalRotation;
    // The only data member that Reflect leaves out.
    engine::tween::SequenceHandle currentSequence;

    void PlayPopUpAnimation();
    void PlayPopDownAnimation();
    void PlayPopDownAnimation(std::function<void()> onComplete);
    void ResetDrop();
    float GetPopDownDuration();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<UIDropAnimation>& t);
};
