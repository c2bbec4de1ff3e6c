#pragma once
#include "game/Core/DragSC_V2.h"

// The garden path's polishing machine: the base tool's steps as they are.
class L3P_PolishMachineDrag : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3P_PolishMachineDrag>& t);
};
