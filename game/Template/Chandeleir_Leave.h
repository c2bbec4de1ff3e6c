/*
 * Declares a component that is purely data, with no callbacks of its own.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// Leave (chandelier template): holds its scene data; every operation does nothing.
class Chandeleir_Leave : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Transform> _startPoint;
    // Held by shared_ptr, unlike the engine::Ref members: a non-null pointer keeps the controller
    // alive at least as long as this component holds it.
    std::shared_ptr<engine::AnimatorController> _controller;
    engine::Ref<engine::Animator> highlightAnimator;
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Chandeleir_Leave>& t);
};
