/*
 * Registers the cleaning cloth for reflection as a DragSC_V2, adding no fields.
 */
#include "game/Outdoor/L3_CleaningCloth.h"

void L3_CleaningCloth::Reflect(engine::TypeInfo<L3_CleaningCloth>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_CleaningCloth, "L3_CleaningCloth")
