#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// The seam a curtain piece is sewn into: the finished piece's picture and
// its sewing animation, both off until the piece arrives.
class Window_Cut : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    // Seconds the arrival animation runs before the piece reports.
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Window_Cut>& t);
};
