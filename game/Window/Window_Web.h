#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// A cobweb on the window: its clean animation (off until brushed), its
// highlight and the dust burst shown when it is brushed.
class Window_Web : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _hightlightAnim;   // has the bool "Fade"
    engine::Ref<engine::GameObject> _particlesOb;
    std::shared_ptr<engine::AudioClip> _audioClip;
    float animationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Window_Web>& t);
};
