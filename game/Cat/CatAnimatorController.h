#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The cat's animation wrapper; the grooming steps reach it through
// `controller` (the last one created).
class CatAnimatorController : public engine::Component {
public:
    enum class CatState { None = 0, Happy = 1, Sitting = 3 };

    static inline engine::Ref<CatAnimatorController> controller;

    engine::Ref<engine::Animator> animator;

    // Sets the trigger named after the state ("Happy").
    void PlayAnimation(CatState state);
    // Sets the bool "Working".
    void SetCatWorking(bool isWorking);

    void Awake() override;

    static const char* NameOf(CatState state);
    static void Reflect(engine::TypeInfo<CatAnimatorController>& t);
};
