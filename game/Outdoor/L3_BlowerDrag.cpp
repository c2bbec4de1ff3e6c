#include "game/Outdoor/L3_BlowerDrag.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3_BlowerDrag::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3_BlowerDrag::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3_BlowerDrag::Reflect(engine::TypeInfo<L3_BlowerDrag>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_BlowerDrag, "L3_BlowerDrag")
