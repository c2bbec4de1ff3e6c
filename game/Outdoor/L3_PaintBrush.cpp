/*
 * Registers the paint brush for reflection with DragSC_V2 as its base.
 */
#include "game/Outdoor/L3_PaintBrush.h"

void L3_PaintBrush::Reflect(engine::TypeInfo<L3_PaintBrush>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_PaintBrush, "L3_PaintBrush")
