/*
 * Declares a component that keeps two views, a progress bar container and an active-state object,
 * each with its own canvas group. Durations and curves for moving, scaling and fading are stored
 * separately, along with positions, a scale and a flag. The public activate and deactivate methods
 * are void, while the transitions return routines.
 */
#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Progress state controller (progress UI template): holds its scene data; every operation does nothing.
class ProgressStateController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> progressBarContainer;
    engine::Ref<engine::RectTransform> activeStateObject;
    engine::Ref<engine::RectTransform> activeStatePosition;
    float transitionDuration = 0.0f;
    engine::AnimationCurve transitionCurve;
    float scaleDownDuration = 0.0f;
    engine::AnimationCurve scaleCurve;
    float fadeDuration = 0.0f;
    // The positions are two-component vectors and the scale has three components, so the types are
    // not interchangeable.
    engine::Vector2 originalPosition;
    engine::Vector3 originalScale;
    engine::Vector2 deactivatePosition;
    bool isActive = false;
    // Runtime handle that is not registered by Reflect and starts default constructed.
    engine::RoutineHandle currentTransitionRoutine;
    engine::Ref<engine::CanvasGroup> progressBarCanvasGroup;
    engine::Ref<engine::CanvasGroup> activeStateCanvasGroup;

    void ActivateProgressBar();
    void DeactivateProgressBar();
    // The target alpha and duration are passed in for each call, apart from the fadeDuration
    // field.
    engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float targetAlpha, float duration);
    engine::Routine TransitionToActiveState();
    engine::Routine TransitionToProgressBar();

    void Awake() override;

    static void Reflect(engine::TypeInfo<ProgressStateController>& t);
};
