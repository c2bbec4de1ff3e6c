/*
 * Defines the polisher's operations as empty bodies and registers it as a Tool with its card
 * manager, transforms, effect and clip.
 */
#include "game/Template/Aquarium_WoodPolisher.h"

// The argument is dropped and the cardManager field is not assigned, so the field keeps the value
// it had before the call.
void Aquarium_WoodPolisher::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void Aquarium_WoodPolisher::GetsActiveAfterDelay() {}
void Aquarium_WoodPolisher::SetEffect(bool) {}
void Aquarium_WoodPolisher::OnDraggingStart() {}
void Aquarium_WoodPolisher::OnDragging(engine::Vector3) {}
void Aquarium_WoodPolisher::OnDraggingEnd() {}
void Aquarium_WoodPolisher::Disable() {}
void Aquarium_WoodPolisher::Start() {}
void Aquarium_WoodPolisher::OnTriggerEnter2D(engine::Collider2D&) {}
void Aquarium_WoodPolisher::OnTriggerExit2D(engine::Collider2D&) {}

// Five fields and six methods are listed. The brushTween handle and OnProgress are left out; that
// callback takes a float here, while those of the filler and water pipe take no argument.
void Aquarium_WoodPolisher::Reflect(engine::TypeInfo<Aquarium_WoodPolisher>& t) {
    t.Base<Tool>();
    t.Field("cardManager", &Aquarium_WoodPolisher::cardManager);
    // String and member share the spelling _matchineTr, and a lookup by name must use exactly
    // that.
    t.Field("_matchineTr", &Aquarium_WoodPolisher::_matchineTr);
    t.Field("_brushTr", &Aquarium_WoodPolisher::_brushTr);
    t.Field("effectOb", &Aquarium_WoodPolisher::effectOb);
    t.Field("buffingClip", &Aquarium_WoodPolisher::buffingClip);
    t.Method("Init", &Aquarium_WoodPolisher::Init);
    t.Method("GetsActiveAfterDelay", &Aquarium_WoodPolisher::GetsActiveAfterDelay);
    t.Method("SetEffect", &Aquarium_WoodPolisher::SetEffect);
    t.Method("OnDraggingStart", &Aquarium_WoodPolisher::OnDraggingStart);
    t.Method("OnDraggingEnd", &Aquarium_WoodPolisher::OnDraggingEnd);
    t.Method("Disable", &Aquarium_WoodPolisher::Disable);
}

ENGINE_REGISTER_TYPE(Aquarium_WoodPolisher, "Aquarium_WoodPolisher")
