/*
 * Declares a component that combines a drag source, an animator, particles and a tween sequence
 * with cooldown settings and sound and level flags.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Forward declarations keep these two game headers out of every file that includes this one. Code
// that uses members of either class must include its full header.
class Aquarium_Bubble;
class Draggable;

// Spunge (tool set template): holds its scene data; every operation does nothing.
class Spunge : public engine::Component {
public:
    engine::Ref<Draggable> _dragController;
    engine::Ref<engine::Animator> cleanerAnimator;
    engine::Ref<engine::ParticleSystem> soapParticles;
    float cooldownDuration = 0.0f;
    float animationDuration = 0.0f;
    engine::tween::Ease animationEase;
    float lastCleanTime = 0.0f;
    bool isCleaning = false;
    engine::tween::SequenceHandle currentCleaningSequence;
    // The two level flags are independent booleans, so the type permits both to be true at once.
    bool isStoveLevel = false;
    bool isFridgeLevel = false;
    bool alreadyPlayingSound = false;

    void StartCleaning(engine::Ref<Aquarium_Bubble> bubble);
    void StopCleaning();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<Spunge>& t);
};
