/*
 * Declares a component that pairs a front image with a background image, each with its own
 * duration and curve, and adds two icon objects. The two sets of timing are independent, so one
 * can be changed without the other.
 */
#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

// Progress bar filler (progress UI template): holds its scene data; every operation does nothing.
class ProgressBarFiller : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> backgroundFillImage;
    float fillAnimationDuration = 0.0f;
    // Neither this curve nor bgFillEaseCurve is registered by Reflect, though both durations are,
    // so the curves start default constructed.
    engine::AnimationCurve fillEaseCurve;
    float bgFillAnimationDuration = 0.0f;
    engine::AnimationCurve bgFillEaseCurve;
    engine::Ref<engine::GameObject> unfilledIcon;
    engine::Ref<engine::GameObject> filledIcon;

    void FillToAmount(float targetFillAmount);
    void SetFillAmount(float fillAmount);
    engine::Routine AnimateBackgroundFill();
    // Returns a Routine by value, so the caller owns the result.
    engine::Routine AnimateFill(float targetFillAmount);
    void EnableFilledIcon();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<ProgressBarFiller>& t);
};
