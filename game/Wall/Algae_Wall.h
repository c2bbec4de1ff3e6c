#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

// An algae patch on the brick wall: the scrape animation the scraper plays
// and where it starts.
class Algae_Wall : public engine::Component {
public:
    std::shared_ptr<engine::AnimatorController> animatorController;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    engine::Ref<engine::Collider2D> _collider;
    std::shared_ptr<engine::AudioClip> _audioClip;
    engine::Ref<engine::Animator> highlightAniamtor;
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Algae_Wall>& t);
};
