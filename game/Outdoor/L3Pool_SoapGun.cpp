/*
 * Registers the soap gun for reflection, its base being DragSC_V2.
 */
#include "game/Outdoor/L3Pool_SoapGun.h"

void L3Pool_SoapGun::Reflect(engine::TypeInfo<L3Pool_SoapGun>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3Pool_SoapGun, "L3Pool_SoapGun")
