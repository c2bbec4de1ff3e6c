/*
 * Registers this drag tool with DragSC as its reflected base.
 */
#include "game/Template/L3B_BlowerDrag.h"


void L3B_BlowerDrag::Reflect(engine::TypeInfo<L3B_BlowerDrag>& t) {
    t.Base<DragSC>();
}

ENGINE_REGISTER_TYPE(L3B_BlowerDrag, "L3B_BlowerDrag")
