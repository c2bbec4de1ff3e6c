/*
 * Reflects the shake's transform, tuning values and elapsed time, and registers the type;
 * TriggerShake, Start and Update are empty.
 */
#include "game/Template/CameraShake.h"

void CameraShake::TriggerShake() {}
void CameraShake::Start() {}
void CameraShake::Update() {}

void CameraShake::Reflect(engine::TypeInfo<CameraShake>& t) {
    // Names engine::Component as the base, while the class itself derives directly from
    // AbstractSingleton<CameraShake>.
    t.Base<engine::Component>();
    t.Field("cameraTransform", &CameraShake::cameraTransform);
    t.Field("shakeDuration", &CameraShake::shakeDuration);
    t.Field("shakeMagnitude", &CameraShake::shakeMagnitude);
    t.Field("dampingSpeed", &CameraShake::dampingSpeed);
    t.Field("initialPosition", &CameraShake::initialPosition);
    t.Field("shakeElapsedTime", &CameraShake::shakeElapsedTime);
    t.Method("TriggerShake", &CameraShake::TriggerShake);
}

ENGINE_REGISTER_TYPE(CameraShake, "CameraShake")
