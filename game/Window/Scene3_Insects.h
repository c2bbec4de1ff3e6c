#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

// An insect wandering between its points over the window until the spray
// kills it.
class Scene3_Insects : public engine::Component {
public:
    float startDelay = 0.5f;
    float moveSpeed = 2.0f;         // world units per second
    float rotationOffset = 0.0f;    // degrees
    float animationSpeed = 1.0f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider2D> _collider;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Animator> highlightAnimator;   // bool "Fade"
    engine::Ref<engine::SpriteRenderer> _renderer;
    // Seconds of spray received; kept while the spray is elsewhere.
    float sprayTime = 0.0f;
    engine::RoutineHandle moveRoutine;
    engine::tween::SequenceHandle moveSequence;
    int currentPointIndex = 0;
    bool isMoving = true;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Dies: stops, shakes, drops and fades out.
    void StopMoving();

    static void Reflect(engine::TypeInfo<Scene3_Insects>& t);

private:
    engine::Routine MoveRandomly();
};
