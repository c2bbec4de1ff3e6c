/*
 * Declares a component that keeps references, timings and flags as public members, with a static
 * Reflect that publishes most of them by name. Numbers and flags start at zero or false until
 * something outside sets them.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Forward declarations are enough here because both types appear only inside Ref; the source file
// includes their full headers.
class Aquarium_Bubble;
class Draggable;

// Alcohol cleaner (kitchen template): holds its scene data; every operation does nothing.
class AlcoholCleaner : public engine::Component {
public:
    engine::Ref<Draggable> _dragController;
    engine::Ref<engine::Animator> cleanerAnimator;
    engine::Ref<engine::ParticleSystem> soapParticles;
    float cooldownDuration = 0.0f;
    float animationDuration = 0.0f;
    engine::tween::Ease animationEase;
    float minMovementThreshold = 0.0f;
    float soundStartDelay = 0.0f;
    float soundStopDelay = 0.0f;
    float lastCleanTime = 0.0f;
    bool isCleaning = false;
    // Left out of Reflect, unlike the fields around it, so it cannot be reached by name through
    // that table.
    engine::tween::SequenceHandle currentCleaningSequence;
    engine::Vector3 lastPosition;
    bool isMoving = false;
    float lastSoundToggleTime = 0.0f;
    bool isSoundPlaying = false;
    float lastMovementTime = 0.0f;
    bool isStopDelayed = false;
    bool isStoveLevel = false;
    bool isFridgeLevel = false;

    void HandleDragState();
    void StartSound();
    void StopSound();
    void StartCleaning(engine::Ref<Aquarium_Bubble> bubble);
    void StopCleaning();

    // The override keyword makes the build fail if one of these signatures stops matching the base
    // class.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<AlcoholCleaner>& t);
};
