#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's window wiper: the base tool's steps as they are.
class L3_Wiper : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3_Wiper>& t);
};
