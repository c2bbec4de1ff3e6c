/*
 * Empties the three DragSC drag steps without forwarding to the base, and registers each of them
 * by name.
 */
#include "game/Template/L3C_Welding.h"

void L3C_Welding::BeginDrag() {}
void L3C_Welding::DoDrag() {}
void L3C_Welding::EndDrag() {}

void L3C_Welding::Reflect(engine::TypeInfo<L3C_Welding>& t) {
    t.Base<DragSC>();
    t.Method("BeginDrag", &L3C_Welding::BeginDrag);
    t.Method("DoDrag", &L3C_Welding::DoDrag);
    t.Method("EndDrag", &L3C_Welding::EndDrag);
}

ENGINE_REGISTER_TYPE(L3C_Welding, "L3C_Welding")
