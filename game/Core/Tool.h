#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragController.h"
#include "game/Process/ProcessStepUI.h"

// Base of the room tools. When its object is activated it wires its drag
// handlers to its DragController, shows the step's bar and jumps into its
// rest pose; after each release it glides back there; Disable() ends the
// step: bar hidden, dragging off, OnCompleteEvent raised, jump out of view.
class Tool : public engine::Component {
public:
    engine::Ref<ProcessStepUI> processUI;
    engine::Ref<DragController> _dragController;
    bool setStartPosition = true;
    bool canReturnToCenter = true;
    engine::Ref<engine::Collider2D> _collider;
    // True until the entry jump has landed; subclasses hold it while they work.
    bool isBusy = true;
    bool isActive = false;
    engine::Vector3 startPosition{1.85f, -7.6f, 0.0f};
    engine::Vector3 startEulerAngles;
    engine::Vector3 endPosition{-12.13f, -7.6f, 0.0f};
    static inline std::shared_ptr<engine::AudioClip> pickClip;
    static inline std::shared_ptr<engine::AudioClip> dropClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::CallbackList OnCompleteEvent;

    virtual void OnDraggingStart();
    virtual void OnDragging(engine::Vector3 pos);
    virtual void OnDraggingEnd();
    virtual void IsDraggable(bool isDraggable);
    // Glides back to the rest pose; onReset runs once that move completes
    // (never when a later call kills it, nor when canReturnToCenter is off).
    virtual void ResetTool(std::function<void()> onReset);
    virtual void Disable();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeInfo<Tool>& t);

private:
    bool entering_ = false;   // the entry jump has not landed yet
};
