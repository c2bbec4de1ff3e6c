/*
 * Declares a component that groups a renderer, two animators, a particle object and a sound as
 * plain public data.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"

// Web (living-room wall template): holds its scene data; every operation does nothing.
class Web_Wall : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _particlesOb;
    // Null until set, so test it before use; copies of the pointer share one clip.
    std::shared_ptr<engine::AudioClip> _audioClip;
    engine::Ref<engine::Animator> highlightAniamtor;
    float animationTime = 0.0f;

    static void Reflect(engine::TypeInfo<Web_Wall>& t);
};
