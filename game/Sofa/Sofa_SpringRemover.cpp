/*
 * Each spring goes through one chain: OnTriggerEnter2D() counts it and locks the tool, Pull()
 * tweens to its anchor, Pulled() plays its animation and reports progress, and Next() either frees
 * the tool for another spring or ends the step. isBusy is held from the touch until the reset, so
 * springs are handled one at a time.
 */
#include "game/Sofa/Sofa_SpringRemover.h"

#include "engine/tween/Tweens.h"
#include "game/GameCore/SoundManager.h"
#include "game/Sofa/Sofa_Spring.h"

using engine::tween::Ease;

void Sofa_SpringRemover::Start() {
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    springCount = 0;
    if (processUI) processUI->UpdateProgress(0.0f);
}

void Sofa_SpringRemover::OnDraggingStart() {
    Tool::OnDraggingStart();
    if (!isBusy) HideHint.Invoke();
}

void Sofa_SpringRemover::OnDraggingEnd() { Tool::OnDraggingEnd(); }

// The order matters. The kill must follow the base call to stop a return started there, and
// onReset goes last so that it finds the tool unlocked. The base gets nullptr because the callback
// is run here instead.
void Sofa_SpringRemover::ResetTool(std::function<void()> onReset) {
    Tool::ResetTool(nullptr);
    engine::tween::Kill(transform());
    isBusy = false;
    if (_dragController) _dragController->canDrag = true;
    if (_animator) _animator->SetEnabled(false);
    if (onReset) onReset();
}

void Sofa_SpringRemover::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isBusy || !other.CompareTag("Spring")) return;
    Sofa_Spring* spring = other.GetComponentInParent<Sofa_Spring>();
    // Next() hides a spring once the tool resets, and a hidden one must not be counted twice.
    if (!spring || !spring->gameObject().activeInHierarchy()) return;
    isBusy = true;
    if (spring->highlightAnimator) spring->highlightAnimator->SetBool("Fade", false);
    // Counted at the touch, so the bar in Pulled() already includes this spring: the second of
    // four shows 2 / 4 = 0.5.
    ++springCount;
    if (_dragController) _dragController->canDrag = false;
    Pull(spring);
}

void Sofa_SpringRemover::Pull(engine::Ref<Sofa_Spring> spring) {
    engine::Transform& t = transform();
    engine::tween::Kill(t);
    if (!spring->StartPoint) {
        Pulled(spring);
        return;
    }
    engine::Transform& anchor = *spring->StartPoint;
    engine::tween::Sequence()
        .Append(engine::tween::Move(t, anchor.position(), 0.35f).SetEase(Ease::InOutSine))
        .Join(engine::tween::RotateQuaternion(t, anchor.rotation(), 0.3f).SetEase(Ease::OutSine))
        .SetTarget(t)
        .OnComplete([this, spring] {
            if (spring) Pulled(spring);
        });
}

void Sofa_SpringRemover::Pulled(engine::Ref<Sofa_Spring> spring) {
    if (_animator) {
        // The controller is swapped before the animator is enabled, so it does not start on the
        // previous spring's animation.
        _animator->runtimeAnimatorController = spring->animatorController;
        _animator->SetEnabled(true);
    }
    if (spring->_audioClip && SoundManager::instance) SoundManager::instance->PlaySFX(spring->_audioClip);
    engine::tween::DelayedCall(spring->AnimationTime, [this, spring] {
        if (!spring) return;
        if (spring->endPoint) engine::tween::Move(spring->transform(), spring->endPoint->position(), 0.3f);
        OnProgress.Invoke();
        if (processUI && !springs.empty())
            processUI->UpdateProgress(static_cast<float>(springCount) / static_cast<float>(springs.size()));
        // Waits as long as the 0.3 s move to endPoint, so the spring arrives before Next() can
        // hide it.
        engine::tween::DelayedCall(0.3f, [this, spring] { Next(spring); });
    });
}

void Sofa_SpringRemover::Next(engine::Ref<Sofa_Spring> spring) {
    if (_animator) _animator->SetEnabled(false);
    // With three springs listed, the second gives 2 < 3 and resets the tool; the third gives 3 <
    // 3, which is false, and completes the step.
    if (springCount < static_cast<int>(springs.size())) {
        ResetTool([this, spring] {
            if (spring) spring->gameObject().SetActive(false);
            isBusy = false;
            if (_dragController) _dragController->canDrag = true;
        });
        return;
    }
    if (processUI) processUI->SetComplete();
    Disable();
}

void Sofa_SpringRemover::Reflect(engine::TypeInfo<Sofa_SpringRemover>& t) {
    t.Base<Tool>();
    t.Field("_renderer", &Sofa_SpringRemover::_renderer);
    t.Field("_animator", &Sofa_SpringRemover::_animator);
    t.Field("moveSpeed", &Sofa_SpringRemover::moveSpeed);
    t.Field("springs", &Sofa_SpringRemover::springs);
    t.Field("springCount", &Sofa_SpringRemover::springCount);
}

ENGINE_REGISTER_TYPE(Sofa_SpringRemover, "Sofa_SpringRemover")
