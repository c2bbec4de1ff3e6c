/*
 * Gives the light flicker component empty lifecycle methods and lists its light, limits and loop
 * method for reflection.
 */
#include "game/Template/LightFlicker.h"

void LightFlicker::StartFlickerLoop() {}
void LightFlicker::Start() {}
void LightFlicker::OnDestroy() {}

void LightFlicker::Reflect(engine::TypeInfo<LightFlicker>& t) {
    t.Base<engine::Component>();
    t.Field("light2D", &LightFlicker::light2D);
    t.Field("minIntensity", &LightFlicker::minIntensity);
    t.Field("maxIntensity", &LightFlicker::maxIntensity);
    t.Field("minDuration", &LightFlicker::minDuration);
    t.Field("maxDuration", &LightFlicker::maxDuration);
    // The tween handle currentTween is left out of the entries above, so reflection does not
    // expose it.
    t.Method("StartFlickerLoop", &LightFlicker::StartFlickerLoop);
}

ENGINE_REGISTER_TYPE(LightFlicker, "LightFlicker")
