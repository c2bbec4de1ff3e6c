/*
 * Registers the wiper with DragSC_V2 as its base, adding no fields.
 */
#include "game/Outdoor/L3_Wiper.h"

void L3_Wiper::Reflect(engine::TypeInfo<L3_Wiper>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_Wiper, "L3_Wiper")
