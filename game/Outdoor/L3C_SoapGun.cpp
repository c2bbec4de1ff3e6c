#include "game/Outdoor/L3C_SoapGun.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3C_SoapGun::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3C_SoapGun::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3C_SoapGun::Reflect(engine::TypeInfo<L3C_SoapGun>& t) {
    t.Base<DragSC_V2>();
    t.Field("sound", &L3C_SoapGun::sound);
}

ENGINE_REGISTER_TYPE(L3C_SoapGun, "L3C_SoapGun")
