#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/Tool.h"

class Chandeleir_Leave;

// Plucker (chandelier template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Plucker_Chandeleir : public Tool {
public:
    engine::Ref<engine::Animator> _animator;
    float moveSpeed = 0.0f;
    std::function<void()> OnProgress;
    std::function<void()> HideHint;

    void ScrapStain(engine::Ref<Chandeleir_Leave> targetAlgae);
    void ResetTool(std::function<void()> onReset = {}) override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Plucker_Chandeleir>& t);
};
