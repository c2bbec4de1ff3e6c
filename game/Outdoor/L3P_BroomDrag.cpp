/*
 * Registers a tool with DragSC_V2's fields and none of its own.
 */
#include "game/Outdoor/L3P_BroomDrag.h"

void L3P_BroomDrag::Reflect(engine::TypeInfo<L3P_BroomDrag>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3P_BroomDrag, "L3P_BroomDrag")
