#include "game/Outdoor/L3_SoapGun.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3_SoapGun::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3_SoapGun::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3_SoapGun::Reflect(engine::TypeInfo<L3_SoapGun>& t) {
    t.Base<DragSC_V2>();
    t.Field("soapStartSound", &L3_SoapGun::soapStartSound);
}

ENGINE_REGISTER_TYPE(L3_SoapGun, "L3_SoapGun")
