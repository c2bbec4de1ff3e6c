/*
 * Registers a cleaning tool's links, timing values and state flags, with empty bodies for its
 * commands and hooks. It includes both full headers because its own header just forward-declares
 * those two types.
 */
#include "game/Template/Spunge.h"

#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/Draggable.h"

void Spunge::StartCleaning(engine::Ref<Aquarium_Bubble>) {}
void Spunge::StopCleaning() {}
void Spunge::Start() {}
void Spunge::OnTriggerEnter2D(engine::Collider2D&) {}
void Spunge::OnDisable() {}

void Spunge::Reflect(engine::TypeInfo<Spunge>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Spunge::_dragController);
    t.Field("cleanerAnimator", &Spunge::cleanerAnimator);
    t.Field("soapParticles", &Spunge::soapParticles);
    t.Field("cooldownDuration", &Spunge::cooldownDuration);
    t.Field("animationDuration", &Spunge::animationDuration);
    t.Field("animationEase", &Spunge::animationEase);
    t.Field("lastCleanTime", &Spunge::lastCleanTime);
    t.Field("isCleaning", &Spunge::isCleaning);
    t.Field("isStoveLevel", &Spunge::isStoveLevel);
    t.Field("isFridgeLevel", &Spunge::isFridgeLevel);
    t.Field("alreadyPlayingSound", &Spunge::alreadyPlayingSound);
    // StartCleaning takes a bubble Ref, so a caller that invokes it by name has to supply that
    // argument; StopCleaning takes none.
    t.Method("StartCleaning", &Spunge::StartCleaning);
    t.Method("StopCleaning", &Spunge::StopCleaning);
}

ENGINE_REGISTER_TYPE(Spunge, "Spunge")
