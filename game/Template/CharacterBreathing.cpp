/*
 * Reflects the breathing settings, the stored scale and the running state, and registers the type.
 * The controls and frame callbacks are empty, so neither the scale nor breathingTime is changed by
 * them.
 */
#include "game/Template/CharacterBreathing.h"

void CharacterBreathing::StartBreathing() {}
void CharacterBreathing::StopBreathing() {}
void CharacterBreathing::PauseBreathing() {}
// The argument is unnamed and dropped: after SetBreathingSpeed(2.0f), breathingSpeed still holds
// its earlier value.
void CharacterBreathing::SetBreathingSpeed(float) {}
void CharacterBreathing::SetBreathingIntensity(float) {}
// Returns false without consulting the isBreathing field, so the two can differ when loaded data
// sets that field to true.
bool CharacterBreathing::IsBreathing() { return false; }
void CharacterBreathing::ResetToOriginalScale() {}
void CharacterBreathing::Start() {}
void CharacterBreathing::Update() {}

// IsBreathing is the one public control not registered by name here; the isBreathing field is
// listed instead.
void CharacterBreathing::Reflect(engine::TypeInfo<CharacterBreathing>& t) {
    t.Base<engine::Component>();
    t.Field("breathingSpeed", &CharacterBreathing::breathingSpeed);
    t.Field("breathingIntensity", &CharacterBreathing::breathingIntensity);
    t.Field("startBreathingOnStart", &CharacterBreathing::startBreathingOnStart);
    t.Field("useUnscaledTime", &CharacterBreathing::useUnscaledTime);
    t.Field("spriteRenderer", &CharacterBreathing::spriteRenderer);
    t.Field("originalScale", &CharacterBreathing::originalScale);
    t.Field("breathingTime", &CharacterBreathing::breathingTime);
    t.Field("isBreathing", &CharacterBreathing::isBreathing);
    t.Method("StartBreathing", &CharacterBreathing::StartBreathing);
    t.Method("StopBreathing", &CharacterBreathing::StopBreathing);
    t.Method("PauseBreathing", &CharacterBreathing::PauseBreathing);
    t.Method("SetBreathingSpeed", &CharacterBreathing::SetBreathingSpeed);
    t.Method("SetBreathingIntensity", &CharacterBreathing::SetBreathingIntensity);
    t.Method("ResetToOriginalScale", &CharacterBreathing::ResetToOriginalScale);
}

ENGINE_REGISTER_TYPE(CharacterBreathing, "CharacterBreathing")
