/*
 * Carries a tool from its entry jump through drags to its exit. OnEnable subscribes to the drag
 * events and starts the jump, and OnDisable unsubscribes. The jump, the glide back and the exit
 * all tween the same transform, so ResetTool kills what is running before it starts its own.
 * entering_ records whether the jump still owes the clearing of isBusy, a duty that ResetTool
 * takes over when it cuts the jump short.
 */
#include "game/Core/Tool.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

using engine::tween::Ease;

void Tool::OnEnable() {
    if (processUI) processUI->gameObject().SetActive(true);
    // The lookup runs only for an empty field, so a controller assigned in scene data is kept.
    if (!_dragController) _dragController = GetComponent<DragController>();
    if (_dragController) {
        _dragController->OnDragStart.Add(this, &Tool::OnDraggingStart);
        _dragController->OnDraging.Add(this, &Tool::OnDragging);
        _dragController->OnDragEnd.Add(this, &Tool::OnDraggingEnd);
    }
    if (setStartPosition) {
        entering_ = true;
        // The landing clears both flags together; until then a release has to go through the
        // landing case in ResetTool.
        engine::tween::LocalJump(transform(), startPosition, 1.0f, 1, 0.5f).OnComplete([this] {
            entering_ = false;
            isBusy = false;
        });
        // Remembers the angles the tool has on being enabled; ResetTool turns it back to them.
        startEulerAngles = transform().eulerAngles();
    }
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    }
    isActive = true;
}

// Mirrors the three Adds of OnEnable, so that switching the tool off and on again does not pile up
// handlers.
void Tool::OnDisable() {
    if (!_dragController) return;
    _dragController->OnDragStart.Remove(this, &Tool::OnDraggingStart);
    _dragController->OnDraging.Remove(this, &Tool::OnDragging);
    _dragController->OnDragEnd.Remove(this, &Tool::OnDraggingEnd);
}

void Tool::OnDraggingStart() {
    if (pickClip && audioSource) audioSource->PlayOneShot(pickClip);
    isActive = true;
}

void Tool::OnDragging(engine::Vector3) {}

void Tool::OnDraggingEnd() {
    if (dropClip && audioSource) audioSource->PlayOneShot(dropClip);
    ResetTool(nullptr);
}

void Tool::IsDraggable(bool isDraggable) {
    if (_dragController) _dragController->canDrag = isDraggable;
}

void Tool::ResetTool(std::function<void()> onReset) {
    if (!canReturnToCenter) return;
    // A release during the entry jump kills it: the glide back lands the
    // tool instead, or it would stay busy for good.
    const bool landing = std::exchange(entering_, false);
    // Has to come before the new tweens, which run on the same transform and would be killed too.
    engine::tween::Kill(transform());
    engine::tween::Rotate(transform(), startEulerAngles, 0.2f).SetEase(Ease::OutSine);
    // The move lasts 0.4 s and the turn 0.2 s, so the tool is back at its angle before onReset
    // runs.
    engine::tween::LocalMove(transform(), startPosition, 0.4f)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, landing, onReset = std::move(onReset)] {
            if (landing) isBusy = false;
            if (onReset) onReset();
        });
}

void Tool::Disable() {
    isActive = false;
    if (processUI) processUI->gameObject().SetActive(false);
    if (_dragController) _dragController->canDrag = false;
    // Raised before the exit jump starts, so listeners run while the tool's object is still
    // active; it is switched off only when the jump lands 0.5 s later.
    OnCompleteEvent.Invoke();
    engine::tween::LocalJump(transform(), endPosition, 1.0f, 1, 0.5f).OnComplete([this] { gameObject().SetActive(false); });
}

void Tool::Reflect(engine::TypeInfo<Tool>& t) {
    t.Base<engine::Component>();
    t.Field("processUI", &Tool::processUI);
    t.Field("_dragController", &Tool::_dragController);
    t.Field("setStartPosition", &Tool::setStartPosition);
    t.Field("canReturnToCenter", &Tool::canReturnToCenter);
    t.Field("_collider", &Tool::_collider);
    t.Field("isBusy", &Tool::isBusy);
    t.Field("startPosition", &Tool::startPosition);
    t.Field("endPosition", &Tool::endPosition);
    t.Field("OnCompleteEvent", &Tool::OnCompleteEvent);
    t.Method("Disable", &Tool::Disable);
    t.Method("IsDraggable", &Tool::IsDraggable);
}

ENGINE_REGISTER_TYPE(Tool, "Tool")
