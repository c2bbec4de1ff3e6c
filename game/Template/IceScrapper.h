/*
 * Declares a component that ties an animator, a draggable, a sprite and a collider to three tuning
 * floats. The methods write none of them, so a non-zero duration or offset has to be set from
 * outside.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

// A forward declaration is enough to name the Ref member's type here.
class Draggable;

// Ice scrapper (kitchen template): holds its scene data; every operation does nothing.
class IceScrapper : public engine::Component {
public:
    engine::Ref<engine::Animator> scrapperAnimator;
    float moveUnderDuration = 0.0f;
    float offsetY = 0.0f;
    float returnDuration = 0.0f;
    engine::Ref<Draggable> draggable;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> scraperCollider;

    void DisableAnimatorAgain();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<IceScrapper>& t);
};
