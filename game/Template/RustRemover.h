/*
 * Declares the data of a draggable cleaning tool: references to its drag helper, animators,
 * particles and scratch card, then timing state, flags for the kind of tool, and a coroutine
 * handle.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Core/ScratchCard/ScratchCard.h"

// Keeps PaintDrag's header out of every file that includes this one.
class PaintDrag;

// Rust remover (tool set template): holds its scene data; every operation does nothing.
class RustRemover : public engine::Component {
public:
    engine::Ref<PaintDrag> _paintDrag;
    engine::Ref<engine::Animator> rustRemoverAnimator;
    engine::Ref<engine::ParticleSystem> rustParticles;
    engine::Ref<engine::BoxCollider2D> toolTipCollider;
    engine::Ref<engine::GameObject> waterSpray;
    engine::Ref<engine::Animator> soapHandle;
    engine::Ref<Vantrel::ScratchCard> _scratchCard;
    // Both times start at zero, so no interval applies until one is assigned.
    float particlePlayInterval = 0.0f;
    float lastParticleTime = 0.0f;
    bool isPlayingParticles = false;
    bool isAllowToPlayParticles = false;
    // One flag per kind instead of an enum: a new kind needs a field here and a line in Reflect.
    bool isRustSpray = false;
    bool isMetalScrub = false;
    bool isWaterSpray = false;
    bool isGrinder = false;
    bool isPaintSpray = false;
    bool isMirrorSpray = false;
    bool isMirrorAirBlower = false;
    bool isMirrorSoapSpray = false;
    bool isToiletBleach = false;
    bool isToiletFoamSpray = false;
    bool isToiletSimpleScrub = false;
    bool isMirrorSimpleSpray = false;
    bool isSoapHandlePress = false;
    bool alreadyPlayed = false;
    // Runtime handle, not registered in Reflect.
    engine::RoutineHandle scratchToggleRoutine;
    float scratchToggleInterval = 0.0f;

    void OnDragStart();
    void OnDragMove();
    void OnDragEnd();
    void StartParticleEffect();
    void StopParticleEffect();
    void PlayRustRemoverAnimation();
    void StopAllEffects();
    // Returns a Routine by value, so the caller owns the result.
    engine::Routine ToggleScratchRoutine();

    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<RustRemover>& t);
};
