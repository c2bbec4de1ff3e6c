/*
 * Registers the component with one reflected field, trashTag; the trigger callback has an empty
 * body.
 */
#include "game/Template/VacuumKillZone2D.h"

void VacuumKillZone2D::OnTriggerEnter2D(engine::Collider2D&) {}

void VacuumKillZone2D::Reflect(engine::TypeInfo<VacuumKillZone2D>& t) {
    t.Base<engine::Component>();
    t.Field("trashTag", &VacuumKillZone2D::trashTag);
}

ENGINE_REGISTER_TYPE(VacuumKillZone2D, "VacuumKillZone2D")
