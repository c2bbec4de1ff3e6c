/*
 * Declares a component that keeps references to scene objects, movement settings and the state of
 * a pluck side by side as public members. The numbers start at zero and the flag at false, and
 * they keep whatever the scene data or other code puts there, because the methods do not write
 * them.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The forward declaration is enough to name Draggable inside a Ref; Plucker.cpp includes the full
// header.
class Draggable;

// Plucker (generic tools template): holds its scene data; every operation does nothing.
class Plucker : public engine::Component {
public:
    engine::Ref<engine::Animator> pluckAnimator;
    engine::Ref<Draggable> pluckerDraggable;
    engine::Ref<engine::Transform> stickyMaterial1StartPoint;
    engine::Ref<engine::Transform> stickyMaterial2StartPoint;
    float moveDuration = 0.0f;
    engine::tween::Ease moveEase{};
    bool isPlucking = false;
    engine::Vector3 originalPosition;
    // Runtime handle that Reflect does not register, unlike the fields around it.
    engine::tween::SequenceHandle currentPluckingSequence;
    float lastPluckTime = 0.0f;
    // Static and fixed at compile time, so it takes no room in an instance and cannot be set per
    // object as moveDuration can.
    static constexpr float PLUCK_COOLDOWN = 1.0f;
    engine::Ref<engine::BoxCollider2D> stickyMaterial2;
    float soundDelay = 0.0f;

    void StartPlucking(engine::Ref<engine::GameObject> stickyMaterial, engine::Ref<engine::Transform> startPoint, std::string triggerName);
    void PlayDirtSound();
    void EnableSecondPluckerAfterDelay();
    void EnablePluckerAgain();
    void StopPlucking();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<Plucker>& t);
};
