/*
 * Registers the cloth's sprites, renderer, particles and sound settings, while its sound and mouse
 * operations leave them unchanged.
 */
#include "game/Template/SoapCloth.h"

// With no co_await, co_yield or co_return this is an ordinary function, not a coroutine: it
// returns a default Routine at once and does not wait for soundDelay.
engine::Routine SoapCloth::PlaySoundWithDelay() { return {}; }
void SoapCloth::PlaySpecificSound() {}
void SoapCloth::StopSpecificSound() {}
void SoapCloth::OnMouseDown() {}
void SoapCloth::OnMouseUp() {}

void SoapCloth::Reflect(engine::TypeInfo<SoapCloth>& t) {
    t.Base<engine::Component>();
    t.Field("originalSprite", &SoapCloth::originalSprite);
    t.Field("ReplacedSprite", &SoapCloth::ReplacedSprite);
    t.Field("clothRenderer", &SoapCloth::clothRenderer);
    t.Field("soapParticles", &SoapCloth::soapParticles);
    t.Field("alreadyPlayingSound", &SoapCloth::alreadyPlayingSound);
    t.Field("isStoveLevel", &SoapCloth::isStoveLevel);
    t.Field("isFridgeLevel", &SoapCloth::isFridgeLevel);
    t.Field("isShowerArea", &SoapCloth::isShowerArea);
    t.Field("isMirrorWipe", &SoapCloth::isMirrorWipe);
    t.Field("isMagneticWipe", &SoapCloth::isMagneticWipe);
    t.Field("allowDelay", &SoapCloth::allowDelay);
    t.Field("soundDelay", &SoapCloth::soundDelay);
    // Only the two void sound methods get entries; PlaySoundWithDelay and the mouse handlers do
    // not.
    t.Method("PlaySpecificSound", &SoapCloth::PlaySpecificSound);
    t.Method("StopSpecificSound", &SoapCloth::StopSpecificSound);
}

ENGINE_REGISTER_TYPE(SoapCloth, "SoapCloth")
