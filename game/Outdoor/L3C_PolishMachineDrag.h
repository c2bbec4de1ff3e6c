#pragma once
#include "game/Core/DragSC_V2.h"

// The car's polishing machine: the base tool's steps as they are.
class L3C_PolishMachineDrag : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3C_PolishMachineDrag>& t);
};
