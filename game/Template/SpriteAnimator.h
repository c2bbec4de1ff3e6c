/*
 * Declares a component that keeps a renderer, a list of shared sprites and playback settings
 * together with a tween sequence handle. Commands return void, and two const queries report state.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Sprite animator (effects template): holds its scene data; every operation does nothing.
class SpriteAnimator : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> animationSprites;
    float animationSpeed = 0.0f;
    bool autoPlay = false;
    // This handle is left out of Reflect, unlike the other data members, so it starts
    // default-built and is not among the registered fields.
    engine::tween::SequenceHandle animationSequence;
    // The member and the query IsAnimating() differ by one capital letter; reading the member
    // bypasses the query.
    bool isAnimating = false;

    void PlayAnimation();
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void CreateAnimationSequence();
    void RestartAnimation();
    void ToggleAnimation();
    void UpdateAnimationSpeed(float newSpeed);
    void AddSprite(std::shared_ptr<engine::Sprite> sprite);
    void RemoveSprite(std::shared_ptr<engine::Sprite> sprite);
    void ClearSprites();
    bool IsAnimating() const;
    int SpriteCount() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Declared without override, unlike the three hooks above, so the compiler does not check its
    // signature against the base class.
    void OnValidate();

    static void Reflect(engine::TypeInfo<SpriteAnimator>& t);
};
