/*
 * Exposes links to an L3_Car and a DragSC; the trigger-stay callback ignores the collider it is
 * given.
 */
#include "game/Template/L3C_WeldingTip.h"
#include "game/Template/L3_Car.h"

void L3C_WeldingTip::OnTriggerStay2D(engine::Collider2D&) {}

void L3C_WeldingTip::Reflect(engine::TypeInfo<L3C_WeldingTip>& t) {
    t.Base<engine::Component>();
    t.Field("_script", &L3C_WeldingTip::_script);
    t.Field("_dragController", &L3C_WeldingTip::_dragController);
}

ENGINE_REGISTER_TYPE(L3C_WeldingTip, "L3C_WeldingTip")
