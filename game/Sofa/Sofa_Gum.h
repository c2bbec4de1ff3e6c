#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A chewing-gum stain on the sofa: where the scraper starts and ends its
// scrape, and the stain's highlight.
class Sofa_Gum : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Animator> highlightAnimator;
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Sofa_Gum>& t);
};
