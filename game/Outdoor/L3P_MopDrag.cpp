/*
 * Enables broomAnimator on each drag step and disables it at the release, each time before the
 * base step. broomAnimator must be assigned.
 */
#include "game/Outdoor/L3P_MopDrag.h"

void L3P_MopDrag::DoDrag() {
    broomAnimator->SetEnabled(true);
    DragSC_V2::DoDrag();
}

void L3P_MopDrag::EndDrag() {
    broomAnimator->SetEnabled(false);
    DragSC_V2::EndDrag();
}

void L3P_MopDrag::Reflect(engine::TypeInfo<L3P_MopDrag>& t) {
    t.Base<DragSC_V2>();
    t.Field("broomAnimator", &L3P_MopDrag::broomAnimator);
}

ENGINE_REGISTER_TYPE(L3P_MopDrag, "L3P_MopDrag")
