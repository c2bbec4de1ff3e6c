/*
 * Registers the popup and scale settings of the animation, with empty bodies for its effect and
 * enable callbacks.
 */
#include "game/Template/SoapLiveAnimation.h"

void SoapLiveAnimation::LiveEffect() {}
void SoapLiveAnimation::RepeatLiveEffect() {}
// Does not test playPopupOnEnable, so enabling the component with the flag true or false gives the
// same result and baseScale keeps its value.
void SoapLiveAnimation::OnEnable() {}
void SoapLiveAnimation::OnDisable() {}

void SoapLiveAnimation::Reflect(engine::TypeInfo<SoapLiveAnimation>& t) {
    t.Base<engine::Component>();
    t.Field("playPopupOnEnable", &SoapLiveAnimation::playPopupOnEnable);
    t.Field("popupFrom", &SoapLiveAnimation::popupFrom);
    t.Field("popupDuration", &SoapLiveAnimation::popupDuration);
    t.Field("popupEase", &SoapLiveAnimation::popupEase);
    t.Field("minSpeed", &SoapLiveAnimation::minSpeed);
    t.Field("maxSpeed", &SoapLiveAnimation::maxSpeed);
    t.Field("scaleOffset", &SoapLiveAnimation::scaleOffset);
    t.Field("baseScale", &SoapLiveAnimation::baseScale);
    t.Field("duration", &SoapLiveAnimation::duration);
    // LiveEffect and RepeatLiveEffect can be found by name; OnEnable and OnDisable get no entry.
    t.Method("LiveEffect", &SoapLiveAnimation::LiveEffect);
    t.Method("RepeatLiveEffect", &SoapLiveAnimation::RepeatLiveEffect);
}

ENGINE_REGISTER_TYPE(SoapLiveAnimation, "SoapLiveAnimation")
