#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// The slot of a window frame part: the finished part's picture and its
// nailing animation, both off until the part arrives.
class Window_Frame : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    // Seconds the arrival animation runs before the piece reports.
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Window_Frame>& t);
};
