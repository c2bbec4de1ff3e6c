#include "game/Outdoor/L3C_WaterGun.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3C_WaterGun::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3C_WaterGun::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3C_WaterGun::Reflect(engine::TypeInfo<L3C_WaterGun>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3C_WaterGun, "L3C_WaterGun")
