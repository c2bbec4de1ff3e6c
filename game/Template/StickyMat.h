#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Sticky mat (generic tools template): holds its scene data; every operation does nothing.
class StickyMat : public engine::Component {
public:
    void DestroyThisObj();

    static void Reflect(engine::TypeInfo<StickyMat>& t);
};
