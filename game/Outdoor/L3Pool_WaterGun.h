#pragma once
#include "game/Core/DragSC_V2.h"

// The pool's water gun: the base tool's steps as they are.
class L3Pool_WaterGun : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3Pool_WaterGun>& t);
};
