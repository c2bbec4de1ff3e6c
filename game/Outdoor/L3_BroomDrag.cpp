/*
 * Adds the tip and the animation to the base drag; each override sets its own extras first and
 * then hands over to DragSC_V2.
 */
#include "game/Outdoor/L3_BroomDrag.h"

void L3_BroomDrag::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

// Enabled here rather than in BeginDrag, so a touch that drags nothing starts no sweeping.
void L3_BroomDrag::DoDrag() {
    if (broomAnimator) broomAnimator->SetEnabled(true);
    DragSC_V2::DoDrag();
}

void L3_BroomDrag::EndDrag() {
    SetTipActive(false);
    if (broomAnimator) broomAnimator->SetEnabled(false);
    DragSC_V2::EndDrag();
}

void L3_BroomDrag::Reflect(engine::TypeInfo<L3_BroomDrag>& t) {
    t.Base<DragSC_V2>();
    t.Field("broomAnimator", &L3_BroomDrag::broomAnimator);
}

ENGINE_REGISTER_TYPE(L3_BroomDrag, "L3_BroomDrag")
