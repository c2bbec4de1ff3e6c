#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Sprite fade in (effects template): holds its scene data; every operation does nothing.
class SpriteFadeIn : public engine::Component {
public:
    float fadeDuration = 0.0f;
    bool playOnStart = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fadeTimer = 0.0f;
    bool isFading = false;

    void StartFadeIn();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<SpriteFadeIn>& t);
};
