/*
 * Declares a piece of gum as a component whose references and timing are public, so other code can
 * read them directly.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Gum (rug template): holds its scene data; every operation does nothing.
class Gum_Rug : public engine::Component {
public:
    // Held by shared ownership, unlike the engine::Ref members below.
    std::shared_ptr<engine::AnimatorController> animatorController;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Animator> HighlightAnimator;
    // Starts at zero, so a duration has to be supplied from outside.
    float AnimationTime = 0.0f;

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Gum_Rug>& t);
};
