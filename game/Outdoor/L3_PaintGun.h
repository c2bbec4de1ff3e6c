#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's paint gun: the base tool's steps as they are.
class L3_PaintGun : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3_PaintGun>& t);
};
