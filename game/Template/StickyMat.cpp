/*
 * Registers StickyMat with one named method, DestroyThisObj, whose empty body destroys nothing.
 */
#include "game/Template/StickyMat.h"

void StickyMat::DestroyThisObj() {}

void StickyMat::Reflect(engine::TypeInfo<StickyMat>& t) {
    t.Base<engine::Component>();
    t.Method("DestroyThisObj", &StickyMat::DestroyThisObj);
}

ENGINE_REGISTER_TYPE(StickyMat, "StickyMat")
