#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's cobweb brush: the base tool's steps as they are.
class L3_WebClear : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3_WebClear>& t);
};
