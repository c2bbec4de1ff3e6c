#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Cabinet door (kitchen template): holds its scene data; every operation does nothing.
class CabinetDoor : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> TutorialHand;

    void OnCompleteDoorAnimation();

    void Start() override;
    void OnMouseDown() override;

    static void Reflect(engine::TypeInfo<CabinetDoor>& t);
};
