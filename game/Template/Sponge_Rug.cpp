/*
 * Registers a Tool subclass and gives its drag, disable, start and trigger hooks empty bodies.
 * Because these are overrides that do not call the base version, a virtual call to one of them
 * ends here.
 */
#include "game/Template/Sponge_Rug.h"

void Sponge_Rug::OnDraggingStart() {}
void Sponge_Rug::OnDraggingEnd() {}
void Sponge_Rug::Disable() {}
void Sponge_Rug::Start() {}
void Sponge_Rug::OnTriggerEnter2D(engine::Collider2D&) {}

void Sponge_Rug::Reflect(engine::TypeInfo<Sponge_Rug>& t) {
    // Names Tool, not engine::Component, as the parent, matching the C++ base class.
    t.Base<Tool>();
    t.Field("_renderer", &Sponge_Rug::_renderer);
    t.Field("moveSpeed", &Sponge_Rug::moveSpeed);
    t.Field("EffectOb", &Sponge_Rug::EffectOb);
    t.Field("soundClip", &Sponge_Rug::soundClip);
    t.Field("sortingOrder", &Sponge_Rug::sortingOrder);
    t.Field("sortinglayer", &Sponge_Rug::sortinglayer);
    t.Method("OnDraggingStart", &Sponge_Rug::OnDraggingStart);
    t.Method("OnDraggingEnd", &Sponge_Rug::OnDraggingEnd);
    t.Method("Disable", &Sponge_Rug::Disable);
}

ENGINE_REGISTER_TYPE(Sponge_Rug, "Sponge_Rug")
