/*
 * Replaces the three DragSC drag steps with empty ones that never forward to the base, then
 * registers them by name.
 */
#include "game/Template/L3B_WritingBrush.h"

void L3B_WritingBrush::BeginDrag() {}
void L3B_WritingBrush::DoDrag() {}
void L3B_WritingBrush::EndDrag() {}

void L3B_WritingBrush::Reflect(engine::TypeInfo<L3B_WritingBrush>& t) {
    t.Base<DragSC>();
    t.Method("BeginDrag", &L3B_WritingBrush::BeginDrag);
    t.Method("DoDrag", &L3B_WritingBrush::DoDrag);
    t.Method("EndDrag", &L3B_WritingBrush::EndDrag);
}

ENGINE_REGISTER_TYPE(L3B_WritingBrush, "L3B_WritingBrush")
