#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/Tool.h"

class Web_Wall;

// Cobweb (living-room wall template). A Tool: the drag from its DragController
// still reaches the Tool operations it does not replace; what it declares itself does nothing.
class Cobweb_Wall : public Tool {
public:
    engine::Ref<engine::Animator> _cobWebAnimator;
    engine::Ref<engine::SpriteRenderer> _renderer;
    float moveTime = 0.0f;
    std::function<void()> HideHint;
    std::function<void()> OnProgress;
    int sortingOrder = 0;

    void OnDraggingStart() override;
    void ScrapStain(engine::Ref<Web_Wall> targetWeb);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Cobweb_Wall>& t);
};
