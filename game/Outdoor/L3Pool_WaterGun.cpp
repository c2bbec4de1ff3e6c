/*
 * Registers the water gun for reflection as a DragSC_V2 without extra fields.
 */
#include "game/Outdoor/L3Pool_WaterGun.h"

void L3Pool_WaterGun::Reflect(engine::TypeInfo<L3Pool_WaterGun>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3Pool_WaterGun, "L3Pool_WaterGun")
