#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// One algae spot on the sofa: the sponge soaps it (its bubbles show), the
// brush fades the bubbles step by step until the spot is clean.
class Sofa_Algae : public engine::Component {
public:
    // Set by the sponge when it soaps the spot; the brush holds it during each fade.
    bool isClearing = false;
    float alpha = 1.0f;   // the bubbles' alpha after the last finished fade
    float trigTime = 0.0f;
    engine::Ref<engine::Collider2D> _collider;      // the spot's trigger ("Stain2")
    engine::Ref<engine::SpriteRenderer> bubbles;    // on the first child

    bool IsSoaped() const { return false; }
    bool IsCleared() const { return false; }

    static void Reflect(engine::TypeInfo<Sofa_Algae>& t);
};
