/*
 * Registers the paint gun for reflection as a DragSC_V2, without own fields.
 */
#include "game/Outdoor/L3_PaintGun.h"

void L3_PaintGun::Reflect(engine::TypeInfo<L3_PaintGun>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_PaintGun, "L3_PaintGun")
