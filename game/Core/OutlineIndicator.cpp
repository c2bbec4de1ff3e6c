/*
 * Switches a highlight on and off through its animator's "Fade" bool; both calls do nothing when
 * neither the scene nor Awake supplied an animator.
 */
#include "game/Core/OutlineIndicator.h"

void OutlineIndicator::Awake() {
    // As the authoring tools fill it when the scene leaves it empty.
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void OutlineIndicator::JoinGame() {
    if (!_animator) return;
    // Enabled first, since a disabled animator would not play the change of "Fade".
    _animator->SetEnabled(true);
    _animator->SetBool("Fade", true);
}

void OutlineIndicator::DisableOutline() {
    if (_animator) _animator->SetBool("Fade", false);
}

void OutlineIndicator::Reflect(engine::TypeInfo<OutlineIndicator>& t) {
    t.Base<engine::Component>();
    t.Field("_animator", &OutlineIndicator::_animator);
    t.Method("JoinGame", &OutlineIndicator::JoinGame);
    t.Method("DisableOutline", &OutlineIndicator::DisableOutline);
}

ENGINE_REGISTER_TYPE(OutlineIndicator, "OutlineIndicator")
