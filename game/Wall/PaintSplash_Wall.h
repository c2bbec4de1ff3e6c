#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// A paint splash on the brick wall: the scrape animation the scraper plays,
// the mask that hides the splash and the splash's highlight.
class PaintSplash_Wall : public engine::Component {
public:
    std::shared_ptr<engine::AnimatorController> animatorController;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> mask;   // destroyed once scraped
    engine::Ref<engine::GameObject> spreadMask;
    engine::Ref<engine::Animator> highlightAnimator;   // has the bool "isActive"
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<PaintSplash_Wall>& t);
};
