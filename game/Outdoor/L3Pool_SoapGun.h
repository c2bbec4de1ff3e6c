#pragma once
#include "game/Core/DragSC_V2.h"

// The pool's soap gun: the base tool's steps as they are.
class L3Pool_SoapGun : public DragSC_V2 {
public:
    static void Reflect(engine::TypeInfo<L3Pool_SoapGun>& t);
};
