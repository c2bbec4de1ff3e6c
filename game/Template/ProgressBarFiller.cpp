/*
 * Registers the images, icons and durations by name and gives the fill operations bodies that
 * change nothing. FillToAmount and SetFillAmount ignore their argument, so 0.5 and 1.0 have the
 * same result and no range is checked.
 */
#include "game/Template/ProgressBarFiller.h"

void ProgressBarFiller::FillToAmount(float) {}
void ProgressBarFiller::SetFillAmount(float) {}
// Returns a default Routine. With no co_await, co_yield or co_return in the body, this is an
// ordinary function that finishes within the call, and so is AnimateFill.
engine::Routine ProgressBarFiller::AnimateBackgroundFill() { return {}; }
engine::Routine ProgressBarFiller::AnimateFill(float) { return {}; }
void ProgressBarFiller::EnableFilledIcon() {}
void ProgressBarFiller::Awake() {}
void ProgressBarFiller::Start() {}

void ProgressBarFiller::Reflect(engine::TypeInfo<ProgressBarFiller>& t) {
    t.Base<engine::Component>();
    t.Field("fillImage", &ProgressBarFiller::fillImage);
    t.Field("backgroundFillImage", &ProgressBarFiller::backgroundFillImage);
    t.Field("fillAnimationDuration", &ProgressBarFiller::fillAnimationDuration);
    t.Field("bgFillAnimationDuration", &ProgressBarFiller::bgFillAnimationDuration);
    t.Field("unfilledIcon", &ProgressBarFiller::unfilledIcon);
    t.Field("filledIcon", &ProgressBarFiller::filledIcon);
    t.Method("FillToAmount", &ProgressBarFiller::FillToAmount);
    t.Method("SetFillAmount", &ProgressBarFiller::SetFillAmount);
    t.Method("EnableFilledIcon", &ProgressBarFiller::EnableFilledIcon);
}

ENGINE_REGISTER_TYPE(ProgressBarFiller, "ProgressBarFiller")
