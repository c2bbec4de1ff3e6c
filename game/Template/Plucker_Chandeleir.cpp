/*
 * Extends Tool with operations that have empty bodies and registers two fields and ScrapStain by
 * name.
 */
#include "game/Template/Plucker_Chandeleir.h"
#include "game/Template/Chandeleir_Leave.h"

void Plucker_Chandeleir::ScrapStain(engine::Ref<Chandeleir_Leave>) {}
// Replaces the Tool version through the virtual call and never invokes the callback, so a caller
// must not wait for it.
void Plucker_Chandeleir::ResetTool(std::function<void()>) {}
void Plucker_Chandeleir::OnTriggerEnter2D(engine::Collider2D&) {}

void Plucker_Chandeleir::Reflect(engine::TypeInfo<Plucker_Chandeleir>& t) {
    t.Base<Tool>();
    t.Field("_animator", &Plucker_Chandeleir::_animator);
    t.Field("moveSpeed", &Plucker_Chandeleir::moveSpeed);
    t.Method("ScrapStain", &Plucker_Chandeleir::ScrapStain);
}

ENGINE_REGISTER_TYPE(Plucker_Chandeleir, "Plucker_Chandeleir")
