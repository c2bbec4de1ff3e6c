#include "game/Outdoor/L3C_WaterNozzle.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3C_WaterNozzle::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3C_WaterNozzle::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3C_WaterNozzle::Reflect(engine::TypeInfo<L3C_WaterNozzle>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3C_WaterNozzle, "L3C_WaterNozzle")
