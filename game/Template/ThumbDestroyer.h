#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// Thumb destroyer (generic tools template): holds its scene data; every operation does nothing.
class ThumbDestroyer : public engine::Component {
public:
    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<ThumbDestroyer>& t);
};
