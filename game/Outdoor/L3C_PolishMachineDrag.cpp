/*
 * Registers a tool whose only reflected data comes from DragSC_V2.
 */
#include "game/Outdoor/L3C_PolishMachineDrag.h"

void L3C_PolishMachineDrag::Reflect(engine::TypeInfo<L3C_PolishMachineDrag>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3C_PolishMachineDrag, "L3C_PolishMachineDrag")
