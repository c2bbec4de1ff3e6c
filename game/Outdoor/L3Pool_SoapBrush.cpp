/*
 * Registers the soap brush for reflection under DragSC_V2, with no added fields.
 */
#include "game/Outdoor/L3Pool_SoapBrush.h"

void L3Pool_SoapBrush::Reflect(engine::TypeInfo<L3Pool_SoapBrush>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3Pool_SoapBrush, "L3Pool_SoapBrush")
