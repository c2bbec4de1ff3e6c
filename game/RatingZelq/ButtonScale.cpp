/*
 * Scales a target between its normal and pressed sizes on pointer events. Press and release set
 * _isDown, enter and exit act only while it is set, and every change after Awake goes through
 * ScaleTo, which replaces the running tween.
 */
#include "game/RatingZelq/ButtonScale.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

void ButtonScale::Awake() {
    if (!_tfTarget) _tfTarget = &transform();
    // The normal value goes to all three axes, replacing whatever scale the target had before.
    _tfTarget->SetLocalScale({_scaleValue.x, _scaleValue.x, _scaleValue.x});
}

void ButtonScale::OnDestroy() { _tween.Kill(); }

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
    // Sliding off a held button shrinks it and coming back grows it again, while plain hovering
    // changes nothing.
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerClick(engine::PointerEventData&) {}

void ButtonScale::ScaleTo(float target) {
    _tween.Kill();
    if (!_tfTarget) return;
    // The time follows the distance left: 1.0 to 1.1 at speed 1 takes 0.1 s, and a release at 1.05
    // needs 0.05 s to return.
    const float distance = std::fabs(target - _tfTarget->localScale().x);
    // A speed of zero or less would never arrive: jump there instead.
    const float duration = _scaleSpeed > 0.0f ? distance / _scaleSpeed : 0.0f;
    _tween = engine::tween::Scale(*_tfTarget, target, duration).SetUpdate(true);
}

void ButtonScale::Reflect(engine::TypeInfo<ButtonScale>& t) {
    t.Base<engine::Component>();
    t.Field("_tfTarget", &ButtonScale::_tfTarget);
    t.Field("_scaleValue", &ButtonScale::_scaleValue);
    t.Field("_scaleSpeed", &ButtonScale::_scaleSpeed);
    t.Field("_playSound", &ButtonScale::_playSound);
    t.Field("_isDown", &ButtonScale::_isDown);
}

ENGINE_REGISTER_TYPE(ButtonScale, "ButtonScale")
