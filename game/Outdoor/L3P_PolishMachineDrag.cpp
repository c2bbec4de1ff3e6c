/*
 * Registers a tool that brings no reflected fields beyond DragSC_V2's.
 */
#include "game/Outdoor/L3P_PolishMachineDrag.h"

void L3P_PolishMachineDrag::Reflect(engine::TypeInfo<L3P_PolishMachineDrag>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3P_PolishMachineDrag, "L3P_PolishMachineDrag")
