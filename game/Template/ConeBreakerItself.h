/*
 * Declares a component that keeps references, two durations, a flag and a colour as public data.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Cone breaker itself (kitchen template): holds its scene data; every operation does nothing.
class ConeBreakerItself : public engine::Component {
public:
    engine::Ref<engine::GameObject> destroyParticleTemplate;
    float fallDuration = 0.0f;
    float destroyDelay = 0.0f;
    engine::Ref<engine::Transform> groundPosition;
    bool isBreaking = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Sets the four components to zero explicitly instead of relying on what Color does by
    // default, so the starting value is visible here.
    engine::Color originalColor = {0, 0, 0, 0};

    void BreakCone();

    void Start() override;

    static void Reflect(engine::TypeInfo<ConeBreakerItself>& t);
};
