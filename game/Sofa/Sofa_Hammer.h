#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

// Fixes the sofa's broken part with one hit: touching the part (a collider
// tagged "BrokenPart") snaps the hammer to its anchor, plays the hit, and
// the step ends. It never moves the bar.
class Sofa_Hammer : public Tool {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> startPoint;
    float AnimationTime = 1.0f;
    std::shared_ptr<engine::AudioClip> hitAudClip;
    engine::Event<> OnProgress;
    engine::Event<> HideHint;
    // The hammer's own, beside the one Tool finds or adds.
    engine::Ref<engine::AudioSource> audioSource;

    void OnDraggingStart() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Sofa_Hammer>& t);

private:
    void Hit();
};
