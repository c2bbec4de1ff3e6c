#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Flickering sprite (effects template): holds its scene data; every operation does nothing.
class FlickeringSprite : public engine::Component {
public:
    float minAlpha = 0.0f;
    float maxAlpha = 0.0f;
    float flickerSpeed = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float targetAlpha = 0.0f;
    float currentAlpha = 0.0f;

    void PickNewTargetAlpha();

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<FlickeringSprite>& t);
};
