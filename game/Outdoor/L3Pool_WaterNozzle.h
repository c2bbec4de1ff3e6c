#pragma once
#include "game/Core/DragSC_V2.h"

// The pool's water nozzle: the base tool's steps as they are.
class L3Pool_WaterNozzle : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3Pool_WaterNozzle>& t);
};
