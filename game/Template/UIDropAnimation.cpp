/*
 * Lists the pop-up and pop-down settings, the UI references and the original pose for reflection,
 * and supplies empty bodies for the animation calls. Enabling or disabling the component therefore
 * starts nothing, whatever playOnEnable holds.
 */
#include "game/Template/UIDropAnimation.h"

void UIDropAnimation::PlayPopUpAnimation() {}
void UIDropAnimation::PlayPopDownAnimation() {}
// The callback is dropped without being invoked, so a caller must not rely on it to continue its
// own sequence.
void UIDropAnimation::PlayPopDownAnimation(std::function<void()>) {}
void UIDropAnimation::ResetDrop() {}
// Independent of the popDownDuration field: with that field at 0.5 the result is still 0.0f, so a
// caller that waits for this long does not wait at all.
float UIDropAnimation::GetPopDownDuration() { return 0.0f; }
void UIDropAnimation::Awake() {}
void UIDropAnimation::OnEnable() {}
void UIDropAnimation::OnDisable() {}

void UIDropAnimation::Reflect(engine::TypeInfo<UIDropAnimation>& t) {
    t.Base<engine::Component>();
    t.Field("popUpDuration", &UIDropAnimation::popUpDuration);
    t.Field("popDownDuration", &UIDropAnimation::popDownDuration);
    t.Field("bounceScale", &UIDropAnimation::bounceScale);
    t.Field("bounceDuration", &UIDropAnimation::bounceDuration);
    t.Field("popUpEase", &UIDropAnimation::popUpEase);
    t.Field("popDownEase", &UIDropAnimation::popDownEase);
    t.Field("playOnEnable", &UIDropAnimation::playOnEnable);
    t.Field("autoPopDown", &UIDropAnimation::autoPopDown);
    t.Field("autoPopDownDelay", &UIDropAnimation::autoPopDownDelay);
    t.Field("randomizeStartPosition", &UIDropAnimation::randomizeStartPosition);
    t.Field("randomPositionRange", &UIDropAnimation::randomPositionRange);
    t.Field("randomizeRotation", &UIDropAnimation::randomizeRotation);
    t.Field("maxRotationAngle", &UIDropAnimation::maxRotationAngle);
    t.Field("rectTransform", &UIDropAnimation::rectTransform);
    t.Field("canvasGroup", &UIDropAnimation::canvasGroup);
    t.Field("originalPosition", &UIDropAnimation::originalPosition);
    t.Field("originalScale", &UIDropAnimation::originalScale);
    t.Field("originalRotation", &UIDropAnimation::originalRotation);
    t.Method("PlayPopUpAnimation", &UIDropAnimation::PlayPopUpAnimation);
    // The cast picks the overload without arguments, since the name alone is ambiguous. The
    // version with a std::function parameter is not registered.
    t.Method("PlayPopDownAnimation", static_cast<void (UIDropAnimation::*)()>(&UIDropAnimation::PlayPopDownAnimation));
    t.Method("ResetDrop", &UIDropAnimation::ResetDrop);
}

ENGINE_REGISTER_TYPE(UIDropAnimation, "UIDropAnimation")
