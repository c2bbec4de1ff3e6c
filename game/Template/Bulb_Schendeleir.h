/*
 * Declares a component that keeps a bulb's broken, fixed and light objects beside its drag
 * controller, positions and sounds. Most state is per instance, but the two callbacks are shared
 * by all bulbs.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragController.h"

// Bulb (chandelier template): holds its scene data; every operation does nothing.
class Bulb_Schendeleir : public engine::Component {
public:
    engine::Ref<DragController> _dragController;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Animator> highlightAnimator;
    bool isActive = false;
    engine::Ref<engine::GameObject> brockenOb;
    engine::Ref<engine::GameObject> fixedOb;
    engine::Ref<engine::GameObject> lightOb;
    engine::Ref<engine::Transform> startPositionTr;
    bool isHiddenBulb = false;
    float moveSpeed = 0.0f;
    // Shared ownership: a clip assigned here stays alive at least as long as this component holds
    // it. Both clip pointers start null.
    std::shared_ptr<engine::AudioClip> screwClip;
    std::shared_ptr<engine::AudioClip> UnscrewClip;
    bool isFixed = false;
    engine::Vector3 upPosition;
    engine::Vector3 downPosition;
    engine::Vector3 startRotation;
    std::string removeKey;
    std::string placeKey;
    // One slot for the whole program, so assigning a handler replaces the previous one for all
    // bulbs. It starts empty, and calling an empty std::function throws std::bad_function_call, so
    // test it first.
    static inline std::function<void()> OnProgress;
    static inline std::function<void()> OnRemove;

    void StartFunc();
    void Init();
    void StartLevel(std::shared_ptr<engine::AudioClip> screw, std::shared_ptr<engine::AudioClip> unscrew);
    void OnDraggingStart();
    void EnableLightOnLittleDelay();
    void Swapped();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<Bulb_Schendeleir>& t);
};
