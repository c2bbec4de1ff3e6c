/*
 * Enables cutterAnim on each drag step and disables it at the release, before handing over to the
 * base tool. cutterAnim must be assigned.
 */
#include "game/Outdoor/L3P_GrassCutterDrag.h"

void L3P_GrassCutterDrag::DoDrag() {
    cutterAnim->SetEnabled(true);
    DragSC_V2::DoDrag();
}

void L3P_GrassCutterDrag::EndDrag() {
    cutterAnim->SetEnabled(false);
    DragSC_V2::EndDrag();
}

void L3P_GrassCutterDrag::Reflect(engine::TypeInfo<L3P_GrassCutterDrag>& t) {
    t.Base<DragSC_V2>();
    t.Field("cutterAnim", &L3P_GrassCutterDrag::cutterAnim);
}

ENGINE_REGISTER_TYPE(L3P_GrassCutterDrag, "L3P_GrassCutterDrag")
