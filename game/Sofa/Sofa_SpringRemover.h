#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/Tool.h"

class Sofa_Spring;

// Pulls broken springs out of the sofa. A spring counts when the puller
// touches it; the puller snaps to the spring's anchor, plays the spring's
// pull-out animation, and then stays where it is, free at once.
class Sofa_SpringRemover : public Tool {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    float moveSpeed = 10.0f;
    engine::Event<> HideHint;
    engine::Event<> OnProgress;
    std::vector<engine::Ref<Sofa_Spring>> springs;
    int springCount = 0;

    void OnDraggingStart() override;
    void OnDraggingEnd() override;
    // Never glides back: the base's return is killed at once and onReset
    // runs now.
    void ResetTool(std::function<void()> onReset) override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<Sofa_SpringRemover>& t);

private:
    void Pull(engine::Ref<Sofa_Spring> spring);
    void Pulled(engine::Ref<Sofa_Spring> spring);
    void Next(engine::Ref<Sofa_Spring> spring);
};
