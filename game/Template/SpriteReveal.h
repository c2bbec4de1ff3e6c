/*
 * Declares a component that pairs a top and a bottom sprite with a mask texture, a colour buffer
 * and the rules for which colliders count. Setup, reset and full reveal are separate calls, and
 * isInitialized records setup state.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/physics/Collider2D.h"

// Sprite reveal (effects template): holds its scene data; every operation does nothing.
class SpriteReveal : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> topSprite;
    engine::Ref<engine::SpriteRenderer> bottomSprite;
    float revealRadius = 0.0f;
    std::vector<std::string> revealerTags;
    bool allowAnyCollider = false;
    bool showDebugInfo = false;
    std::shared_ptr<engine::Texture> maskTexture;
    std::shared_ptr<engine::Sprite> originalTopSprite;
    // The vector's size is not tied to textureWidth and textureHeight. One entry per texel of a 64
    // by 32 texture means 2048 entries, so resize the buffer whenever either dimension changes.
    std::vector<engine::Color> pixels;
    int textureWidth = 0;
    int textureHeight = 0;
    bool isInitialized = false;
    engine::Ref<engine::Collider2D> myCollider;

    void InitializeRevealSystem();
    bool IsValidRevealer(engine::Ref<engine::Collider2D> collider);
    void RevealAtPosition(engine::Vector3 worldPosition);
    void TestRevealAtCenter();
    void ResetReveal();
    void FullyReveal();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // Has no override keyword, so a mistyped signature here would compile silently, unlike in the
    // hooks around it.
    void OnDrawGizmosSelected();
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<SpriteReveal>& t);
};
