/*
 * Gives the cleaner its empty hooks and operations, and describes its data to the engine's
 * reflection. No hook calls an operation and no body reads or writes a field, so the fields keep
 * whatever was put in them from outside. The table and the registration at the end are the only
 * working parts.
 */
#include "game/Template/AlcoholCleaner.h"

#include "game/Template/Aquarium_Bubble.h"
#include "game/Template/Draggable.h"

void AlcoholCleaner::HandleDragState() {}
void AlcoholCleaner::StartSound() {}
void AlcoholCleaner::StopSound() {}
// The bubble is left unnamed because it is not used; isCleaning and lastCleanTime stay as they
// were.
void AlcoholCleaner::StartCleaning(engine::Ref<Aquarium_Bubble>) {}
void AlcoholCleaner::StopCleaning() {}
void AlcoholCleaner::Start() {}
void AlcoholCleaner::Update() {}
void AlcoholCleaner::OnDisable() {}
// A touch does not lead to StartCleaning; the collider is ignored.
void AlcoholCleaner::OnTriggerEnter2D(engine::Collider2D&) {}

void AlcoholCleaner::Reflect(engine::TypeInfo<AlcoholCleaner>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &AlcoholCleaner::_dragController);
    t.Field("cleanerAnimator", &AlcoholCleaner::cleanerAnimator);
    t.Field("soapParticles", &AlcoholCleaner::soapParticles);
    t.Field("cooldownDuration", &AlcoholCleaner::cooldownDuration);
    t.Field("animationDuration", &AlcoholCleaner::animationDuration);
    t.Field("animationEase", &AlcoholCleaner::animationEase);
    t.Field("minMovementThreshold", &AlcoholCleaner::minMovementThreshold);
    t.Field("soundStartDelay", &AlcoholCleaner::soundStartDelay);
    t.Field("soundStopDelay", &AlcoholCleaner::soundStopDelay);
    // Fields that look like running state are listed beside the tuning values, so they too can be
    // reached by name.
    t.Field("lastCleanTime", &AlcoholCleaner::lastCleanTime);
    t.Field("isCleaning", &AlcoholCleaner::isCleaning);
    t.Field("lastPosition", &AlcoholCleaner::lastPosition);
    t.Field("isMoving", &AlcoholCleaner::isMoving);
    t.Field("lastSoundToggleTime", &AlcoholCleaner::lastSoundToggleTime);
    t.Field("isSoundPlaying", &AlcoholCleaner::isSoundPlaying);
    t.Field("lastMovementTime", &AlcoholCleaner::lastMovementTime);
    t.Field("isStopDelayed", &AlcoholCleaner::isStopDelayed);
    t.Field("isStoveLevel", &AlcoholCleaner::isStoveLevel);
    t.Field("isFridgeLevel", &AlcoholCleaner::isFridgeLevel);
    // The text names do not follow a rename of the C++ member; each string has to be changed by
    // hand.
    t.Method("HandleDragState", &AlcoholCleaner::HandleDragState);
    t.Method("StartSound", &AlcoholCleaner::StartSound);
    t.Method("StopSound", &AlcoholCleaner::StopSound);
    t.Method("StartCleaning", &AlcoholCleaner::StartCleaning);
    t.Method("StopCleaning", &AlcoholCleaner::StopCleaning);
}

ENGINE_REGISTER_TYPE(AlcoholCleaner, "AlcoholCleaner")
