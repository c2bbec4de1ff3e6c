/*
 * Registers a DragSC_V2 tool and binds its animator and sound by name for scene data.
 */
#include "game/Outdoor/L3P_GrassMoverDrag.h"

void L3P_GrassMoverDrag::Reflect(engine::TypeInfo<L3P_GrassMoverDrag>& t) {
    t.Base<DragSC_V2>();
    t.Field("wheelAnimator", &L3P_GrassMoverDrag::wheelAnimator);
    t.Field("sound", &L3P_GrassMoverDrag::sound);
}

ENGINE_REGISTER_TYPE(L3P_GrassMoverDrag, "L3P_GrassMoverDrag")
