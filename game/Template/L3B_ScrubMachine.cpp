/*
 * Registers the machine as a DragSC type, adding no overrides.
 */
#include "game/Template/L3B_ScrubMachine.h"


void L3B_ScrubMachine::Reflect(engine::TypeInfo<L3B_ScrubMachine>& t) {
    t.Base<DragSC>();
}

ENGINE_REGISTER_TYPE(L3B_ScrubMachine, "L3B_ScrubMachine")
