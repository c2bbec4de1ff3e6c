/*
 * Registers the brush under DragSC without fields of its own.
 */
#include "game/Template/L3B_BrushDrag.h"


void L3B_BrushDrag::Reflect(engine::TypeInfo<L3B_BrushDrag>& t) {
    t.Base<DragSC>();
}

ENGINE_REGISTER_TYPE(L3B_BrushDrag, "L3B_BrushDrag")
