#pragma once
#include "engine/core/Reflect.h"
#include "game/Outdoor/DragSC.h"

// L3B brush drag (outdoor tools template), on the older drag base; what it declares does nothing.
class L3B_BrushDrag : public DragSC {
public:
    static void Reflect(engine::TypeInfo<L3B_BrushDrag>& t);
};
