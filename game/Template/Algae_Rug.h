/*
 * Declares a component with clearing state, a collider and a bubble sprite.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// Algae (rug template): holds its scene data; every operation does nothing.
class Algae_Rug : public engine::Component {
public:
    // Changing this flag does not change IsCleared, which returns a constant.
    bool isClearing = false;
    float alpha = 0.0f;
    float trigTime = 0.0f;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> bubbles;

    // Both queries are const and can be asked through a const reference.
    bool IsSoaped() const;
    bool IsCleared() const;

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Algae_Rug>& t);
};
