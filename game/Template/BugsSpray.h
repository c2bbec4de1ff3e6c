/*
 * Declares a component combining a particle system, a collider and an animator with timing and
 * distance values for a spray. It refers to its sink state and its Draggable through Ref, which
 * lets the header get by with forward declarations for both.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

class Draggable;
class SinkState_BugSpray;

// Bugs spray (kitchen template): holds its scene data; every operation does nothing.
class BugsSpray : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> sprayParticleSystem;
    float sprayDuration = 0.0f;
    float sprayCooldown = 0.0f;
    engine::Ref<engine::Collider2D> sprayCollider;
    float checkRadius = 0.0f;
    engine::Ref<engine::Animator> sprayAnimator;
    float bugDeathAnimationDuration = 0.0f;
    float bugFlyUpDistance = 0.0f;
    float bugFlyOutSpeed = 0.0f;
    int bugLayer = 0;
    bool isSpraying = false;
    // Starts at zero, the same value as a spray recorded at time zero, so the field alone cannot
    // show that no spray has happened.
    float lastSprayTime = 0.0f;
    engine::Ref<SinkState_BugSpray> sinkState;
    engine::ContactFilter2D contactFilter;
    bool isExiting = false;
    engine::Ref<Draggable> sprayDrag;
    // Independent of isFidgeLevel: the types allow both flags to be true or both false, and
    // nothing in the class makes them exclusive.
    bool isSinkLevel = false;
    bool isFidgeLevel = false;

    void TrySpray();
    void StartSpray();
    void StopSpray();
    void CheckForBugsInSpray();
    void HandleBugDeath(engine::Ref<engine::GameObject> bug);
    engine::Routine BugDeathAnimation(engine::Ref<engine::GameObject> bug);
    void StartSprayExitAnimation();

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<BugsSpray>& t);
};
