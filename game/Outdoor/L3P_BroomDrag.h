#pragma once
#include "game/Core/DragSC_V2.h"

// The garden path's broom: the base tool's steps as they are.
class L3P_BroomDrag : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3P_BroomDrag>& t);
};
