/*
 * Registers the brush with DragSC_V2 as its base, adding no fields.
 */
#include "game/Outdoor/L3_WebClear.h"

void L3_WebClear::Reflect(engine::TypeInfo<L3_WebClear>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_WebClear, "L3_WebClear")
