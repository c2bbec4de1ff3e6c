#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's cleaning cloth: the base tool's steps as they are.
class L3_CleaningCloth : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3_CleaningCloth>& t);
};
