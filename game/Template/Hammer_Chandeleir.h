#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/Tool.h"

// Hammer (chandelier template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Hammer_Chandeleir : public Tool {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> animatorHammerOb;
    std::shared_ptr<engine::AudioClip> hitAudClip;
    std::function<void()> OnProgress;

    void ScrapStain();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Hammer_Chandeleir>& t);
};
