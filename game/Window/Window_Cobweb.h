#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

// Brushes cobwebs off the window: the brush trails the finger, and touching
// a web snaps onto it, plays the clean animation and carries the web away.
class Window_Cobweb : public Tool {
public:
    engine::Ref<engine::Animator> _cobWebAnimator;   // bool "isScraping", states "Clean" and "Idle"
    engine::Ref<engine::SpriteRenderer> _renderer;
    float moveTime = 0.25f;
    int totalWeb = 0;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    engine::Ref<engine::Camera> _cam;
    int cobedWeb = 0;

    void OnDraggingStart() override;
    void OnDragging(engine::Vector3 p) override;
    void OnDraggingEnd() override;
    // The base's return; an unlock still waiting when a release restarts
    // the return rides on the new one.
    void ResetTool(std::function<void()> onReset) override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Window_Cobweb>& t);

private:
    std::function<void()> pendingUnlock;
};
