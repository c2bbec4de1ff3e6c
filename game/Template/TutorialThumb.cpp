/*
 * Publishes the thumb's settings, its original position and rotation, and the tap calls to the
 * reflection registry, so they can be reached by name. The bodies are empty, so no order of calls
 * is required and no field changes as a result of one.
 */
#include "game/Template/TutorialThumb.h"

void TutorialThumb::StartTapAnimation() {}
void TutorialThumb::StopTapAnimation() {}
void TutorialThumb::RestartTapAnimation() {}
void TutorialThumb::Start() {}
void TutorialThumb::OnDestroy() {}

// The Start and OnDestroy overrides are left out of the method list, so by name only the tap calls
// are offered.
void TutorialThumb::Reflect(engine::TypeInfo<TutorialThumb>& t) {
    t.Base<engine::Component>();
    t.Field("tapDistance", &TutorialThumb::tapDistance);
    t.Field("tapDuration", &TutorialThumb::tapDuration);
    t.Field("pauseDuration", &TutorialThumb::pauseDuration);
    t.Field("tapEase", &TutorialThumb::tapEase);
    t.Field("tapOffset", &TutorialThumb::tapOffset);
    t.Field("tapRotationAngle", &TutorialThumb::tapRotationAngle);
    t.Field("rotationAxis", &TutorialThumb::rotationAxis);
    t.Field("rotationEase", &TutorialThumb::rotationEase);
    t.Field("originalPosition", &TutorialThumb::originalPosition);
    t.Field("originalRotation", &TutorialThumb::originalRotation);
    t.Method("StartTapAnimation", &TutorialThumb::StartTapAnimation);
    t.Method("StopTapAnimation", &TutorialThumb::StopTapAnimation);
    t.Method("RestartTapAnimation", &TutorialThumb::RestartTapAnimation);
}

ENGINE_REGISTER_TYPE(TutorialThumb, "TutorialThumb")
