/*
 * Exposes a material and a time-mode flag through reflection; Awake, Update and OnDisable are
 * empty, so neither is touched here.
 */
#include "game/Template/InkDripTimeDriver.h"

void InkDripTimeDriver::Awake() {}
void InkDripTimeDriver::OnDisable() {}
void InkDripTimeDriver::Update() {}

void InkDripTimeDriver::Reflect(engine::TypeInfo<InkDripTimeDriver>& t) {
    t.Base<engine::Component>();
    t.Field("mat", &InkDripTimeDriver::mat);
    t.Field("useUnscaledTime", &InkDripTimeDriver::useUnscaledTime);
}

ENGINE_REGISTER_TYPE(InkDripTimeDriver, "InkDripTimeDriver")
