/*
 * Gives a draggable water tool empty drag and lifecycle handlers, and registers its references,
 * speed and sound for reflection.
 */
#include "game/Template/WaterGun_Rug.h"

// The manager argument is unnamed and dropped, so cardManager keeps the value it had before the
// call.
void WaterGun_Rug::Init(engine::Ref<Vantrel::ScratchCardManager>) {}
void WaterGun_Rug::OnDragStart() {}
void WaterGun_Rug::OnDragging(engine::Vector3) {}
void WaterGun_Rug::OnDragEnd() {}
void WaterGun_Rug::Disable() {}
void WaterGun_Rug::OnEnable() {}

void WaterGun_Rug::Reflect(engine::TypeInfo<WaterGun_Rug>& t) {
    t.Base<engine::Component>();
    t.Field("_dragController", &WaterGun_Rug::_dragController);
    t.Field("cardManager", &WaterGun_Rug::cardManager);
    t.Field("isActive", &WaterGun_Rug::isActive);
    t.Field("mask", &WaterGun_Rug::mask);
    t.Field("startPoint", &WaterGun_Rug::startPoint);
    t.Field("endPoint", &WaterGun_Rug::endPoint);
    t.Field("splashOb", &WaterGun_Rug::splashOb);
    t.Field("animationSpeed", &WaterGun_Rug::animationSpeed);
    t.Field("waterClip", &WaterGun_Rug::waterClip);
    // The tween handles and OnProgress have no field entry above, so this table doesn't expose
    // them.
    t.Method("Init", &WaterGun_Rug::Init);
    t.Method("OnDragStart", &WaterGun_Rug::OnDragStart);
    t.Method("OnDragEnd", &WaterGun_Rug::OnDragEnd);
    t.Method("Disable", &WaterGun_Rug::Disable);
}

ENGINE_REGISTER_TYPE(WaterGun_Rug, "WaterGun_Rug")
