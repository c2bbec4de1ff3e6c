/*
 * Registers a DragSC_V2 tool and binds its two animators and its sound by name, so scene data can
 * fill them.
 */
#include "game/Outdoor/L3P_CleaningMachine.h"

void L3P_CleaningMachine::Reflect(engine::TypeInfo<L3P_CleaningMachine>& t) {
    t.Base<DragSC_V2>();
    t.Field("brushAnimator", &L3P_CleaningMachine::brushAnimator);
    t.Field("wheelAnimator", &L3P_CleaningMachine::wheelAnimator);
    t.Field("sound", &L3P_CleaningMachine::sound);
}

ENGINE_REGISTER_TYPE(L3P_CleaningMachine, "L3P_CleaningMachine")
