/*
 * Exposes a rigid body and a target transform; the empty FixedUpdate applies no movement to either
 * one.
 */
#include "game/Template/L3Pool_Platform.h"

void L3Pool_Platform::Awake() {}
void L3Pool_Platform::FixedUpdate() {}

void L3Pool_Platform::Reflect(engine::TypeInfo<L3Pool_Platform>& t) {
    t.Base<engine::Component>();
    t.Field("rb", &L3Pool_Platform::rb);
    t.Field("target", &L3Pool_Platform::target);
}

ENGINE_REGISTER_TYPE(L3Pool_Platform, "L3Pool_Platform")
