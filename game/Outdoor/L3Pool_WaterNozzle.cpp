/*
 * Registers the water nozzle for reflection, naming DragSC_V2 as its base.
 */
#include "game/Outdoor/L3Pool_WaterNozzle.h"

void L3Pool_WaterNozzle::Reflect(engine::TypeInfo<L3Pool_WaterNozzle>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3Pool_WaterNozzle, "L3Pool_WaterNozzle")
