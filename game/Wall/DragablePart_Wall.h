#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Core/DragController.h"

class BrickManager;

// A brick the player carries into the gap in the wall. It sits exactly
// under the finger, snaps in within 0.5 units of its anchor, and otherwise
// shrinks and slides back. Each brick relies on its controller's collider
// gate so that a touch picks one brick.
class DragablePart_Wall : public engine::Component {
public:
    static constexpr float kSnapDistance = 0.5f;

    engine::Ref<BrickManager> brickManager;
    engine::Ref<DragController> _dragController;   // must be set
    engine::Ref<engine::Transform> targetPos;
    std::shared_ptr<engine::AudioClip> wallPlaceClip;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    float moveSpeed = 8.0f;
    engine::Vector3 startRotation;
    engine::Vector3 startPosition;
    float startScale = 1.0f;
    bool isActive = false;
    bool isPlaced = false;
    int startOrder = 0;

    static inline engine::Ref<DragablePart_Wall> selectedWall;
    static inline engine::Event<> OnProgress;

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Camera> cam;

    void OnDraggingStart();
    void OnDragging(engine::Vector3 position);
    void OnDraggingEnd();
    // Switches the controller component on or off.
    void IsDraggable(bool value);
    // The animated return of a miss.
    void ResetTool();
    void PlaceWall();
    // Fly time: distance / speed, not clamped.
    static float GetTime(engine::Vector3 start, engine::Vector3 end, float moveSpeed);

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<DragablePart_Wall>& t);

private:
    void SetSortingOrder(int order);
    // The controller the handlers were added to; they stay for good, once.
    engine::Ref<DragController> subscribed;
};
