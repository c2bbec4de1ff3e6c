/*
 * Gives BreakCone and Start empty bodies and describes the component's data to the reflection
 * system. Calling BreakCone leaves isBreaking unchanged, so repeated calls behave alike.
 */
#include "game/Template/ConeBreakerItself.h"

void ConeBreakerItself::BreakCone() {}
void ConeBreakerItself::Start() {}

void ConeBreakerItself::Reflect(engine::TypeInfo<ConeBreakerItself>& t) {
    t.Base<engine::Component>();
    t.Field("destroyParticleTemplate", &ConeBreakerItself::destroyParticleTemplate);
    t.Field("fallDuration", &ConeBreakerItself::fallDuration);
    t.Field("destroyDelay", &ConeBreakerItself::destroyDelay);
    t.Field("groundPosition", &ConeBreakerItself::groundPosition);
    t.Field("isBreaking", &ConeBreakerItself::isBreaking);
    t.Field("spriteRenderer", &ConeBreakerItself::spriteRenderer);
    t.Field("originalColor", &ConeBreakerItself::originalColor);
    // Takes no argument and returns nothing, so a caller using the name needs only the instance.
    t.Method("BreakCone", &ConeBreakerItself::BreakCone);
}

ENGINE_REGISTER_TYPE(ConeBreakerItself, "ConeBreakerItself")
