/*
 * Declares the settings, position and sequence handle of a movement tween, with defaults that
 * leave distances, durations and flags at zero or false.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Move object tween (effects template): holds its scene data; every operation does nothing.
class MoveObjectTween : public engine::Component {
public:
    float moveDistance = 0.0f;
    float moveDuration = 0.0f;
    // The empty braces value-initialise the member; if the type is an enum, it starts at zero
    // instead of an indeterminate value.
    engine::tween::Ease moveEase{};
    bool moveOnStart = false;
    bool loopMovement = false;
    int loopCount = 0;
    engine::tween::LoopType loopType{};
    bool moveRight = false;
    bool moveLeft = false;
    bool useUpwardMovement = false;
    float upwardDistance = 0.0f;
    float upwardDuration = 0.0f;
    engine::tween::Ease upwardEase{};
    engine::Vector3 originalPosition;
    engine::tween::SequenceHandle movementSequence;

    void MoveRight();
    void MoveLeft();
    // The parameter hides the field moveRight, so a body that needs the field must write
    // this->moveRight.
    void MoveObject(bool moveRight);
    void StopMovement();
    void ReturnToOriginalPosition();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeInfo<MoveObjectTween>& t);
};
