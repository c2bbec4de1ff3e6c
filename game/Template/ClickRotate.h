/*
 * Declares a component that stores rotations in two forms, along with a click flag and a reference
 * to a scratch card manager.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"

// Click rotate (generic tools template): holds its scene data; every operation does nothing.
class ClickRotate : public engine::Component {
public:
    // A Vector3, while targetQuaternion is a separate Quaternion member; assigning one does not
    // update the other.
    engine::Vector3 targetRotation;
    float rotationSpeed = 0.0f;
    engine::Quaternion originalRotation;
    engine::Quaternion targetQuaternion;
    bool isClicked = false;
    float delayToEnableInputAgain = 0.0f;
    engine::Ref<Vantrel::ScratchCardManager> _scratchCard;

    void EnableInputEnabled();

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<ClickRotate>& t);
};
