#pragma once
// What the event system tells a pointer handler (OnPointerDown, OnDrag, ...).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One object under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;   // the raycaster that found it
    float distance = 0;          // depth in front of the event camera (0 on overlay canvases)
    float index = 0;             // order in which it was found
    int depth = 0;               // draw order inside its canvas (UI only)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;       // the point hit
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

struct PointerEventData {
    explicit PointerEventData(EventSystem* system = nullptr) : eventSystem(system) {}

    EventSystem* eventSystem = nullptr;
    int pointerId = -1;            // the touch's fingerId; -1 for the mouse
    InputButton button = InputButton::Left;
    Vector2 position;              // screen pixels, bottom-left origin
    Vector2 delta;                 // since the last frame
    Vector2 pressPosition;
    float clickTime = 0;           // unscaled time of the last click
    int clickCount = 0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;      // the object under the pointer
    Ref<GameObject> pointerPress;      // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;   // the object under the pointer at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;       // the object that takes drags
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace engine
