#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Two sprite animator (tool set template): holds its scene data; every operation does nothing.
class TwoSpriteAnimator : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> spriteA;
    std::shared_ptr<engine::Sprite> spriteB;
    float swapDelay = 0.0f;
    bool loop = false;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::tween::SequenceHandle animSequence;

    void PlayAnimation();
    void StopAnimation();

    void Awake() override;

    static void Reflect(engine::TypeInfo<TwoSpriteAnimator>& t);
};
