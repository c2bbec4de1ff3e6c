#pragma once
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// One crack of the fireplace with the wet cement drawn over it. The cement
// and paint steps each keep their own records of the same sprites; isCover
// marks that step's work on it as done.
struct BreakePice {
    engine::Ref<engine::SpriteRenderer> breakSp;
    engine::Ref<engine::SpriteRenderer> wetSp;
    bool isCover = false;

    static void Reflect(engine::TypeInfo<BreakePice>& t);
};
