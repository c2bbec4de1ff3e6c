/*
 * Describes a plain record to the reflection system, hence no component base is declared.
 */
#include "game/FirePlace/BreakePice.h"

void BreakePice::Reflect(engine::TypeInfo<BreakePice>& t) {
    t.Field("breakSp", &BreakePice::breakSp);
    t.Field("wetSp", &BreakePice::wetSp);
    t.Field("isCover", &BreakePice::isCover);
}

ENGINE_REGISTER_TYPE(BreakePice, "BreakePice")
