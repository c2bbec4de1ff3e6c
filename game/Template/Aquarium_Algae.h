/*
 * Declares a pure data component: five references to scene objects or assets and one time value.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Algae (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_Algae : public engine::Component {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::SpriteRenderer> startPointRenderer;
    engine::Ref<engine::SpriteRenderer> targetRenderer;
    // Held by shared pointer, unlike the Ref members around it, so this component shares ownership
    // of the controller.
    std::shared_ptr<engine::AnimatorController> _animatorController;
    engine::Ref<engine::Animator> hightLightAnimator_algae;
    float animationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Aquarium_Algae>& t);
};
