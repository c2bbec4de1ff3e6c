/*
 * Registers the containers, durations, saved positions and canvas groups by name, and gives every
 * operation an empty body. ActivateProgressBar and DeactivateProgressBar start no routine and do
 * not switch isActive, so calling either one twice, or in any order, gives the same result.
 */
#include "game/Template/ProgressStateController.h"

void ProgressStateController::ActivateProgressBar() {}
void ProgressStateController::DeactivateProgressBar() {}
// Ignores the group, target alpha and duration and returns a default Routine. A reference that is
// null is therefore never used here, and the group's alpha stays as it was.
engine::Routine ProgressStateController::FadeCanvasGroup(engine::Ref<engine::CanvasGroup>, float, float) { return {}; }
// Not a coroutine, since the body has no co_ keyword: nothing is suspended, and the same holds for
// TransitionToProgressBar.
engine::Routine ProgressStateController::TransitionToActiveState() { return {}; }
engine::Routine ProgressStateController::TransitionToProgressBar() { return {}; }
void ProgressStateController::Awake() {}

// transitionCurve, scaleCurve and currentTransitionRoutine are not registered, and neither are the
// three methods that return a Routine.
void ProgressStateController::Reflect(engine::TypeInfo<ProgressStateController>& t) {
    t.Base<engine::Component>();
    t.Field("progressBarContainer", &ProgressStateController::progressBarContainer);
    t.Field("activeStateObject", &ProgressStateController::activeStateObject);
    t.Field("activeStatePosition", &ProgressStateController::activeStatePosition);
    t.Field("transitionDuration", &ProgressStateController::transitionDuration);
    t.Field("scaleDownDuration", &ProgressStateController::scaleDownDuration);
    t.Field("fadeDuration", &ProgressStateController::fadeDuration);
    t.Field("originalPosition", &ProgressStateController::originalPosition);
    t.Field("originalScale", &ProgressStateController::originalScale);
    t.Field("deactivatePosition", &ProgressStateController::deactivatePosition);
    t.Field("isActive", &ProgressStateController::isActive);
    t.Field("progressBarCanvasGroup", &ProgressStateController::progressBarCanvasGroup);
    t.Field("activeStateCanvasGroup", &ProgressStateController::activeStateCanvasGroup);
    t.Method("ActivateProgressBar", &ProgressStateController::ActivateProgressBar);
    t.Method("DeactivateProgressBar", &ProgressStateController::DeactivateProgressBar);
}

ENGINE_REGISTER_TYPE(ProgressStateController, "ProgressStateController")
