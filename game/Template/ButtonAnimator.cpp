/*
 * Reflects two float settings and registers the component by name; Start has an empty body and
 * changes neither.
 */
#include "game/Template/ButtonAnimator.h"

void ButtonAnimator::Start() {}

void ButtonAnimator::Reflect(engine::TypeInfo<ButtonAnimator>& t) {
    t.Base<engine::Component>();
    t.Field("animationDuration", &ButtonAnimator::animationDuration);
    t.Field("spawnOffset", &ButtonAnimator::spawnOffset);
}

ENGINE_REGISTER_TYPE(ButtonAnimator, "ButtonAnimator")
