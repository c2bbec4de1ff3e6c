#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A highlight on a target, shown through the animator bool "Fade".
class OutlineIndicator : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;

    // Enables the animator, then sets "Fade".
    void JoinGame();
    // Clears "Fade"; the animator stays enabled.
    void DisableOutline();

    void Awake() override;

    static void Reflect(engine::TypeInfo<OutlineIndicator>& t);
};
