/*
 * Gives the drag, trigger and lifecycle callbacks empty bodies and describes the component to the
 * reflection system. Calling them leaves isActive, startPosition and the other fields as they
 * were, in whatever order the calls arrive.
 */
#include "game/Template/Viper_Rug.h"

void Viper_Rug::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void Viper_Rug::OnDragStart() {}
void Viper_Rug::OnDragging(engine::Vector3) {}
void Viper_Rug::OnDragEnd() {}
void Viper_Rug::Disable() {}
void Viper_Rug::OnEnable() {}
void Viper_Rug::Start() {}
void Viper_Rug::OnTriggerEnter2D(engine::Collider2D&) {}
void Viper_Rug::OnTriggerExit2D(engine::Collider2D&) {}

void Viper_Rug::Reflect(engine::TypeInfo<Viper_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Viper_Rug::_dragController);
    t.Field("cardManager", &Viper_Rug::cardManager);
    t.Field("effectOb", &Viper_Rug::effectOb);
    t.Field("isActive", &Viper_Rug::isActive);
    t.Field("viperClip", &Viper_Rug::viperClip);
    t.Field("startPosition", &Viper_Rug::startPosition);
    // OnDragging and the engine callbacks have no entry in this list, so the table offers no
    // lookup by name for them.
    t.Method("Init", &Viper_Rug::Init);
    t.Method("OnDragStart", &Viper_Rug::OnDragStart);
    t.Method("OnDragEnd", &Viper_Rug::OnDragEnd);
    t.Method("Disable", &Viper_Rug::Disable);
}

ENGINE_REGISTER_TYPE(Viper_Rug, "Viper_Rug")
