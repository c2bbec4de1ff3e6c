#pragma once
#include "engine/core/InertKinds.h"
#include "engine/core/Reflect.h"

// Ramp asset (generic template): a data asset whose operations do nothing.
class RampAsset : public engine::Asset {
public:
    engine::Gradient gradient;
    int size = 0;
    bool up = false;
    bool overwriteExisting = false;

    static void Reflect(engine::TypeInfo<RampAsset>& t);
};
