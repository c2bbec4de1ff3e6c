/*
 * Declares a component that keeps transforms, a sprite and an animator together with a fish flag
 * and a start position.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// Hook point (aquarium template): holds its scene data; every operation does nothing.
class Aquarium_HookPoint : public engine::Component {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> ropePoint;
    engine::Ref<engine::SpriteRenderer> target;
    engine::Ref<engine::Animator> highlightAnimator;
    bool IsFish = false;
    // Held by value, so the tween header has to be included here: a forward declaration would not
    // give the member's size.
    engine::tween::Handle swimTween;
    engine::Vector3 startPosition;

    void SetAnimation(bool doAnimate);

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<Aquarium_HookPoint>& t);
};
