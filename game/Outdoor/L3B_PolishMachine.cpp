/*
 * Registers a tool that adds no reflected fields to DragSC_V2's.
 */
#include "game/Outdoor/L3B_PolishMachine.h"

void L3B_PolishMachine::Reflect(engine::TypeInfo<L3B_PolishMachine>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3B_PolishMachine, "L3B_PolishMachine")
