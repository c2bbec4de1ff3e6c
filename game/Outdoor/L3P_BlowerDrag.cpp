#include "game/Outdoor/L3P_BlowerDrag.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3P_BlowerDrag::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3P_BlowerDrag::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3P_BlowerDrag::Reflect(engine::TypeInfo<L3P_BlowerDrag>& t) {
    t.Base<DragSC_V2>();
    t.Field("sound", &L3P_BlowerDrag::sound);
}

ENGINE_REGISTER_TYPE(L3P_BlowerDrag, "L3P_BlowerDrag")
