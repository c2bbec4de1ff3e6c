#include "game/Outdoor/L3C_BlowerDrag.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3C_BlowerDrag::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3C_BlowerDrag::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3C_BlowerDrag::Reflect(engine::TypeInfo<L3C_BlowerDrag>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3C_BlowerDrag, "L3C_BlowerDrag")
