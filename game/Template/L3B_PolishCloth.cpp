/*
 * Overrides the three drag steps with empty bodies that do not call DragSC, so the base versions
 * are bypassed for this tool.
 */
#include "game/Template/L3B_PolishCloth.h"

void L3B_PolishCloth::BeginDrag() {}
void L3B_PolishCloth::DoDrag() {}
void L3B_PolishCloth::EndDrag() {}

void L3B_PolishCloth::Reflect(engine::TypeInfo<L3B_PolishCloth>& t) {
    t.Base<DragSC>();
    t.Method("BeginDrag", &L3B_PolishCloth::BeginDrag);
    t.Method("DoDrag", &L3B_PolishCloth::DoDrag);
    t.Method("EndDrag", &L3B_PolishCloth::EndDrag);
}

ENGINE_REGISTER_TYPE(L3B_PolishCloth, "L3B_PolishCloth")
