/*
 * Registers the rug vacuum's references, active flag, clip and start position, along with the
 * calls that set it up, drag it and disable it. No call changes isActive.
 */
#include "game/Template/Vaccume_Rug.h"

void Vaccume_Rug::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void Vaccume_Rug::OnDragStart() {}
void Vaccume_Rug::OnDragging(engine::Vector3) {}
void Vaccume_Rug::OnDragEnd() {}
void Vaccume_Rug::Disable() {}
void Vaccume_Rug::OnEnable() {}
void Vaccume_Rug::Start() {}

void Vaccume_Rug::Reflect(engine::TypeInfo<Vaccume_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &Vaccume_Rug::_dragController);
    t.Field("cardManager", &Vaccume_Rug::cardManager);
    t.Field("isActive", &Vaccume_Rug::isActive);
    t.Field("vaccumeClip", &Vaccume_Rug::vaccumeClip);
    t.Field("startPosition", &Vaccume_Rug::startPosition);
    t.Method("Init", &Vaccume_Rug::Init);
    // OnDragStart and OnDragEnd are available by name, while OnDragging, which takes a position,
    // is not; a binding by name covers the ends of a drag only.
    t.Method("OnDragStart", &Vaccume_Rug::OnDragStart);
    t.Method("OnDragEnd", &Vaccume_Rug::OnDragEnd);
    t.Method("Disable", &Vaccume_Rug::Disable);
}

ENGINE_REGISTER_TYPE(Vaccume_Rug, "Vaccume_Rug")
