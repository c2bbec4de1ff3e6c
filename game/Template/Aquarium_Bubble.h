#pragma once
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// Aquarium bubble (living room template): holds its scene data; every operation does nothing.
class Aquarium_Bubble : public engine::Component {
public:
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> bubbles;

    bool IsSoaped() const;
    bool IsCleared() const;

    static void Reflect(engine::TypeInfo<Aquarium_Bubble>& t);
};
