/*
 * Exposes the component to the engine's reflection and registers it by name. Reflect pairs each
 * name string with a member pointer, while the operations have empty bodies or return a constant.
 * Calling them therefore leaves the fields as they were loaded or set.
 */
#include "game/Template/ButtonActivateMover.h"

void ButtonActivateMover::Activate() {}
void ButtonActivateMover::SetTarget(engine::Ref<engine::Transform>) {}
void ButtonActivateMover::SnapToTarget() {}
void ButtonActivateMover::CancelTweens() {}
// Answers false for every pair, even when the same transform is passed twice, because neither
// argument is read.
bool ButtonActivateMover::SameCanvas(engine::Ref<engine::RectTransform>, engine::Ref<engine::RectTransform>) { return false; }
void ButtonActivateMover::Awake() {}
void ButtonActivateMover::OnEnable() {}

// The two tween handles, _moveT and _scaleT, are not listed here, and neither is SameCanvas, so
// reflection does not learn of them from this function.
void ButtonActivateMover::Reflect(engine::TypeInfo<ButtonActivateMover>& t) {
    t.Base<engine::Component>();
    t.Field("target", &ButtonActivateMover::target);
    t.Field("duration", &ButtonActivateMover::duration);
    t.Field("targetScale", &ButtonActivateMover::targetScale);
    t.Field("moveEase", &ButtonActivateMover::moveEase);
    t.Field("scaleEase", &ButtonActivateMover::scaleEase);
    t.Field("scaleMatchesMoveDuration", &ButtonActivateMover::scaleMatchesMoveDuration);
    t.Field("scaleDuration", &ButtonActivateMover::scaleDuration);
    t.Field("killExistingTweens", &ButtonActivateMover::killExistingTweens);
    t.Field("onActivated", &ButtonActivateMover::onActivated);
    t.Field("onComplete", &ButtonActivateMover::onComplete);
    t.Field("_selfRT", &ButtonActivateMover::_selfRT);
    t.Field("_targetRT", &ButtonActivateMover::_targetRT);
    t.Method("Activate", &ButtonActivateMover::Activate);
    t.Method("SetTarget", &ButtonActivateMover::SetTarget);
    t.Method("SnapToTarget", &ButtonActivateMover::SnapToTarget);
    t.Method("CancelTweens", &ButtonActivateMover::CancelTweens);
}

ENGINE_REGISTER_TYPE(ButtonActivateMover, "ButtonActivateMover")
