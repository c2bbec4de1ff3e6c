/*
 * Registers an Asset's size and two flags by name; the gradient member is not registered.
 */
#include "game/Template/RampAsset.h"


void RampAsset::Reflect(engine::TypeInfo<RampAsset>& t) {
    t.Base<engine::Asset>();
    t.Field("size", &RampAsset::size);
    t.Field("up", &RampAsset::up);
    t.Field("overwriteExisting", &RampAsset::overwriteExisting);
}

ENGINE_REGISTER_TYPE(RampAsset, "RampAsset")
