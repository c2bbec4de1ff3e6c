#include "game/Outdoor/L3C_SoapPump.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3C_SoapPump::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3C_SoapPump::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3C_SoapPump::Reflect(engine::TypeInfo<L3C_SoapPump>& t) {
    t.Base<DragSC_V2>();
    t.Field("handleAnimator", &L3C_SoapPump::handleAnimator);
}

ENGINE_REGISTER_TYPE(L3C_SoapPump, "L3C_SoapPump")
