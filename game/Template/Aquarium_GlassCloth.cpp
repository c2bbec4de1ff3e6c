/*
 * Defines the cloth's drag, trigger and lifecycle operations with empty bodies and registers the
 * component. Entering or leaving a trigger changes neither isOnGlass nor the sprites.
 */
#include "game/Template/Aquarium_GlassCloth.h"

void Aquarium_GlassCloth::OnDraggingStart() {}
void Aquarium_GlassCloth::OnDragging(engine::Vector3) {}
void Aquarium_GlassCloth::OnDraggingEnd() {}
void Aquarium_GlassCloth::IsDraggable(bool) {}
void Aquarium_GlassCloth::Disable() {}
void Aquarium_GlassCloth::OnEnable() {}
void Aquarium_GlassCloth::Start() {}
// The collider is unnamed because the body does not use it, but its type must still match the
// declaration in the class.
void Aquarium_GlassCloth::OnTriggerEnter2D(engine::Collider2D&) {}
void Aquarium_GlassCloth::OnTriggerExit2D(engine::Collider2D&) {}

// Twelve fields and four methods are listed. OnDragging is the one drag handler left out; the
// trigger callbacks, OnEnable and Start are absent too.
void Aquarium_GlassCloth::Reflect(engine::TypeInfo<Aquarium_GlassCloth>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Aquarium_GlassCloth::_dragController);
    t.Field("_renderer", &Aquarium_GlassCloth::_renderer);
    t.Field("_collider", &Aquarium_GlassCloth::_collider);
    t.Field("moveSpeed", &Aquarium_GlassCloth::moveSpeed);
    t.Field("EffectOb", &Aquarium_GlassCloth::EffectOb);
    // The string is separate from the C++ identifier: renaming the member alone would leave
    // soundClip as the registered name.
    t.Field("soundClip", &Aquarium_GlassCloth::soundClip);
    t.Field("startRotation", &Aquarium_GlassCloth::startRotation);
    t.Field("startPosition", &Aquarium_GlassCloth::startPosition);
    t.Field("isActive", &Aquarium_GlassCloth::isActive);
    t.Field("originalSprite", &Aquarium_GlassCloth::originalSprite);
    t.Field("replacedSprite", &Aquarium_GlassCloth::replacedSprite);
    t.Field("isOnGlass", &Aquarium_GlassCloth::isOnGlass);
    t.Method("OnDraggingStart", &Aquarium_GlassCloth::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_GlassCloth::OnDraggingEnd);
    t.Method("IsDraggable", &Aquarium_GlassCloth::IsDraggable);
    t.Method("Disable", &Aquarium_GlassCloth::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_GlassCloth, "Aquarium_GlassCloth")
