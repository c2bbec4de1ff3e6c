/*
 * Declares a component that keeps spacing and movement settings next to the objects and sprites of
 * the bar. It links to one ProgressBarActiveState and to a list of ProgressBarFiller components,
 * and offers a static accessor for reading a shared reference.
 */
#pragma once
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/RectTransform.h"

// These names are used only inside Ref here, so the header does not pull in the two class headers.
class ProgressBarActiveState;
class ProgressBarFiller;

// Progression bar controller (progress UI template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class ProgressionBarController : public engine::Component {
public:
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayout;
    float startSpacing = 0.0f;
    float targetSpacing = 0.0f;
    float spacingAnimationDuration = 0.0f;
    float startOffsetY = 0.0f;
    float animationDuration = 0.0f;
    // Default constructed and not registered, unlike the durations above it.
    engine::AnimationCurve easeCurve;
    std::vector<engine::Ref<engine::GameObject>> backgroundObjects;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 originalPosition;
    float originalSpacing = 0.0f;
    engine::Ref<ProgressBarActiveState> currentActiveProgressionBarState;
    // The unfilled and filled lists are separate vectors, so nothing in the class forces them to
    // have the same length.
    std::vector<std::shared_ptr<engine::Sprite>> unfilledSprites;
    std::vector<std::shared_ptr<engine::Sprite>> filledSprites;
    std::vector<engine::Ref<ProgressBarFiller>> stateFillers;

    engine::Routine AnimateProgressionBar();
    // Returns a copy of the reference, so assigning to the result does not change instance_.
    // Callers have to handle an empty reference.
    static engine::Ref<ProgressionBarController> Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<ProgressionBarController>& t);

private:
    static inline engine::Ref<ProgressionBarController> instance_;
};
