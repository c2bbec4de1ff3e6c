/*
 * Registers the scrubber under DragSC, adding no reflected members itself.
 */
#include "game/Template/L3B_ManualScrubber.h"


void L3B_ManualScrubber::Reflect(engine::TypeInfo<L3B_ManualScrubber>& t) {
    t.Base<DragSC>();
}

ENGINE_REGISTER_TYPE(L3B_ManualScrubber, "L3B_ManualScrubber")
