#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A broken spring in the sofa: the pull-out animation the puller plays,
// the anchor it pulls from and where the spring goes.
class Sofa_Spring : public engine::Component {
public:
    std::shared_ptr<engine::AnimatorController> animatorController;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> endPoint;
    std::shared_ptr<engine::AudioClip> _audioClip;
    engine::Ref<engine::Animator> highlightAnimator;   // has the bool "Fade"
    float AnimationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Sofa_Spring>& t);
};
