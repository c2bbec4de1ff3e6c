/*
 * Gives Blower empty operations and a reflection table for its eight fields. The engine callbacks
 * return at once, so the position, timer and moving flag keep the values that defaults or outside
 * code gave them.
 */
#include "game/Template/Blower.h"

#include "game/Template/Draggable.h"

void Blower::CheckMovement() {}
void Blower::SetBlowerActive(bool) {}
void Blower::Start() {}
void Blower::Update() {}
void Blower::OnDisable() {}
void Blower::OnDestroy() {}
void Blower::OnMouseDown() {}
void Blower::OnMouseUp() {}

void Blower::Reflect(engine::TypeInfo<Blower>& t) {
    t.Base<engine::Component>();
    t.Field("blowerParticles", &Blower::blowerParticles);
    t.Field("particleCollider", &Blower::particleCollider);
    t.Field("draggable", &Blower::draggable);
    t.Field("movementThreshold", &Blower::movementThreshold);
    t.Field("checkInterval", &Blower::checkInterval);
    t.Field("lastPosition", &Blower::lastPosition);
    t.Field("isMoving", &Blower::isMoving);
    t.Field("timeSinceLastCheck", &Blower::timeSinceLastCheck);
    // The engine callbacks are left out of this list; as virtual overrides they can be reached
    // through a Component without a name.
    t.Method("CheckMovement", &Blower::CheckMovement);
    t.Method("SetBlowerActive", &Blower::SetBlowerActive);
}

ENGINE_REGISTER_TYPE(Blower, "Blower")
