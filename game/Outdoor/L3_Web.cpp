/*
 * Registers the cobweb component, its counter and its empty SelfDestroy by name.
 */
#include "game/Outdoor/L3_Web.h"

void L3_Web::Reflect(engine::TypeInfo<L3_Web>& t) {
    t.Base<engine::Component>();
    t.Field("counter", &L3_Web::counter);
    t.Method("SelfDestroy", &L3_Web::SelfDestroy);
}

ENGINE_REGISTER_TYPE(L3_Web, "L3_Web")
