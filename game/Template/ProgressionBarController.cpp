/*
 * Registers layout, spacing, sprite and filler data by name, with no methods among the
 * registrations. Awake, Start and OnDestroy are empty, so the component neither captures original
 * values nor moves anything during its lifetime. The two included component headers complete types
 * that the class header only forward-declares.
 */
#include "game/Template/ProgressionBarController.h"
#include "game/Template/ProgressBarActiveState.h"
#include "game/Template/ProgressBarFiller.h"

// Returns a default Routine at once and leaves the spacing and position unchanged.
engine::Routine ProgressionBarController::AnimateProgressionBar() { return {}; }
void ProgressionBarController::Awake() {}
void ProgressionBarController::OnDestroy() {}
void ProgressionBarController::Start() {}

// easeCurve and the static instance_ are not registered. A new field has to be added here as well
// as in the header before it has a registered name.
void ProgressionBarController::Reflect(engine::TypeInfo<ProgressionBarController>& t) {
    t.Base<engine::Component>();
    t.Field("horizontalLayout", &ProgressionBarController::horizontalLayout);
    t.Field("startSpacing", &ProgressionBarController::startSpacing);
    t.Field("targetSpacing", &ProgressionBarController::targetSpacing);
    t.Field("spacingAnimationDuration", &ProgressionBarController::spacingAnimationDuration);
    t.Field("startOffsetY", &ProgressionBarController::startOffsetY);
    t.Field("animationDuration", &ProgressionBarController::animationDuration);
    t.Field("backgroundObjects", &ProgressionBarController::backgroundObjects);
    t.Field("rectTransform", &ProgressionBarController::rectTransform);
    t.Field("originalPosition", &ProgressionBarController::originalPosition);
    t.Field("originalSpacing", &ProgressionBarController::originalSpacing);
    t.Field("currentActiveProgressionBarState", &ProgressionBarController::currentActiveProgressionBarState);
    t.Field("unfilledSprites", &ProgressionBarController::unfilledSprites);
    t.Field("filledSprites", &ProgressionBarController::filledSprites);
    t.Field("stateFillers", &ProgressionBarController::stateFillers);
}

ENGINE_REGISTER_TYPE(ProgressionBarController, "ProgressionBarController")
