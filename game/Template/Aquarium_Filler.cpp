/*
 * Defines the filler's operations as empty bodies and registers the type with Tool as its base.
 */
#include "game/Template/Aquarium_Filler.h"
#include "game/Template/Aquarium_FillPosition.h"

// The overrides here do not call Tool's versions, so a virtual call on a filler ends in the empty
// body.
void Aquarium_Filler::OnDraggingStart() {}
void Aquarium_Filler::OnDraggingEnd() {}
void Aquarium_Filler::FillCrack(engine::Ref<Aquarium_FillPosition>) {}
void Aquarium_Filler::Disable() {}
void Aquarium_Filler::Start() {}
void Aquarium_Filler::OnTriggerEnter2D(engine::Collider2D&) {}

// OnProgress, Start and OnTriggerEnter2D are declared in the class but not listed here.
void Aquarium_Filler::Reflect(engine::TypeInfo<Aquarium_Filler>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Aquarium_Filler::_renderer);
    t.Field("particleOb", &Aquarium_Filler::particleOb);
    t.Field("removeClip", &Aquarium_Filler::removeClip);
    t.Field("moveSpeed", &Aquarium_Filler::moveSpeed);
    t.Method("OnDraggingStart", &Aquarium_Filler::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_Filler::OnDraggingEnd);
    t.Method("FillCrack", &Aquarium_Filler::FillCrack);
    t.Method("Disable", &Aquarium_Filler::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_Filler, "Aquarium_Filler")
