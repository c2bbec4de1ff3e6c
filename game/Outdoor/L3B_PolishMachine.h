#pragma once
#include "game/Core/DragSC_V2.h"

// The board's polishing machine: the base tool's steps as they are.
class L3B_PolishMachine : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3B_PolishMachine>& t);
};
