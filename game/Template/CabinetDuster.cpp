/*
 * Reflects the duster's settings together with its running state, such as the current web, alpha
 * and timers, and registers the type by name. The frame, trigger and mouse callbacks are empty, so
 * none of that state advances during play through this class.
 */
#include "game/Template/CabinetDuster.h"

#include "game/Template/Draggable.h"

void CabinetDuster::SpawnDustParticles() {}
void CabinetDuster::RemoveWeb() {}
void CabinetDuster::StopSFXLoop() {}
void CabinetDuster::Start() {}
// Since the body is empty, timeOverWeb and totalMovementDistance do not accumulate: a loaded
// timeOverWeb of 1.5 is still 1.5 after a frame.
void CabinetDuster::Update() {}
void CabinetDuster::OnTriggerEnter2D(engine::Collider2D&) {}
void CabinetDuster::OnMouseUp() {}
void CabinetDuster::OnTriggerExit2D(engine::Collider2D&) {}

// Running state is listed beside the tuning values, so both kinds are visible to reflection. The
// strings are separate from the identifiers, and renaming a member leaves its reflected name
// unchanged.
void CabinetDuster::Reflect(engine::TypeInfo<CabinetDuster>& t) {
    t.Base<engine::Component>();
    t.Field("dustingDuration", &CabinetDuster::dustingDuration);
    t.Field("minMovementDistance", &CabinetDuster::minMovementDistance);
    t.Field("dustParticleTemplate", &CabinetDuster::dustParticleTemplate);
    t.Field("dustParticleLifetime", &CabinetDuster::dustParticleLifetime);
    t.Field("soundCooldown", &CabinetDuster::soundCooldown);
    t.Field("timeOverWeb", &CabinetDuster::timeOverWeb);
    t.Field("isOverWeb", &CabinetDuster::isOverWeb);
    t.Field("currentWeb", &CabinetDuster::currentWeb);
    t.Field("draggable", &CabinetDuster::draggable);
    t.Field("lastPosition", &CabinetDuster::lastPosition);
    t.Field("totalMovementDistance", &CabinetDuster::totalMovementDistance);
    t.Field("currentWebSprite", &CabinetDuster::currentWebSprite);
    t.Field("currentAlpha", &CabinetDuster::currentAlpha);
    t.Field("initialAlpha", &CabinetDuster::initialAlpha);
    t.Field("isDusting", &CabinetDuster::isDusting);
    t.Field("lastSoundTime", &CabinetDuster::lastSoundTime);
    t.Field("isSoundPlaying", &CabinetDuster::isSoundPlaying);
    t.Method("SpawnDustParticles", &CabinetDuster::SpawnDustParticles);
    t.Method("RemoveWeb", &CabinetDuster::RemoveWeb);
    t.Method("StopSFXLoop", &CabinetDuster::StopSFXLoop);
}

ENGINE_REGISTER_TYPE(CabinetDuster, "CabinetDuster")
