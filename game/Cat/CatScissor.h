#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// The scissors' contact handler; cutting is not part of the cat's steps.
class CatScissor : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D&) override {}

    static void Reflect(engine::TypeInfo<CatScissor>& t);
};
