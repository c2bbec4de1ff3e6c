#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Paper fly in out (effects template): holds its scene data; every operation does nothing.
class PaperFlyInOut : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float triggerDelay = 0.0f;

    void PaperInAndWinSound();
    void PaperFall();
    void PaperFlyOut();
    void CallPaperFly();
    void AnimatePaperFly();

    void Start() override;

    static void Reflect(engine::TypeInfo<PaperFlyInOut>& t);
};
