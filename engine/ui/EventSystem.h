#pragma once
// Pointer events for UI elements and scene objects.
//
// The current EventSystem (the first one enabled) runs in its Update: so on
// a given frame every Start has run, and the touch state is that frame's.
//
// Pointers
//   - The touch pointer: the first touch that begins while no touch pointer
//     is active, followed until it lifts (other fingers are ignored).
//     Input reports a held left mouse button as a touch, so the mouse
//     clicks and drags through this pointer too. pointerId is the fingerId.
//   - The hover pointer: a real mouse while no touch exists; it only sends
//     enter and exit. pointerId -1.
//
// Each frame a pointer is raycast (RaycastAll) and the topmost hit is the
// object under it. Events go to every active, enabled component that
// overrides the hook, on the target object; down, click and the drag
// handler are looked for from the hit object up through its parents (the
// nearest object with such a handler takes the event).
//   Began frame: exit/enter as needed, then PointerDown (pointerPress is the
//     object that took it, or else the nearest click handler). The drag
//     handler is found now.
//   Later frames while held, when the pointer moves: exit/enter; then, once
//     it has moved pixelDragThreshold pixels from the press, BeginDrag, and
//     from then on Drag on every moving frame (a drag that starts on an
//     object other than the pressed one sends it PointerUp and cancels the
//     click).
//   Ended frame: PointerUp to pointerPress; PointerClick when the release
//     is over that same object's click handler and no drag took the press;
//     EndDrag when dragging; then exit from every hovered object.
//   Canceled frame: the same, without the click.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class T>
class TypeInfo;

enum class PointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

struct ExecuteEvents {
    // The handlers of `e` on the target itself; true when there was one.
    static bool Execute(GameObject* target, PointerEventData& data, PointerEvent e);
    // The nearest object from `target` up its parents with a handler of `e`.
    static GameObject* GetEventHandler(GameObject* target, PointerEvent e);
    // Executes on GetEventHandler(root, e) and returns it (nullptr: nobody).
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, PointerEvent e);
    static bool CanHandle(const GameObject& g, PointerEvent e);
};

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    static EventSystem* current();

    // Whether any touch, or the real mouse, is over a UI raycast target
    // (a graphic hit by an enabled GraphicRaycaster), as of now.
    bool IsPointerOverGameObject() const;
    // The touch with this fingerId, or the mouse position for -1.
    bool IsPointerOverGameObject(int pointerId) const;
    // Everything under data.position, topmost first. Order: raycaster
    // priority (UI above scene objects, overlays above other canvases),
    // camera depth, sorting layer, sorting order, draw depth within one
    // canvas tree, distance, then the order found.
    void RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The state of an active pointer (a fingerId, or -1 for the hover
    // pointer); nullptr when there is none.
    const PointerEventData* GetPointerData(int pointerId) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeInfo<EventSystem>& t);

private:
    void ProcessTouch();
    void ProcessHover();
    void RaycastPointer(PointerEventData& data);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over, bool allowClick);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* target);
    bool OverUI(Vector2 screen) const;

    PointerEventData touch_;
    bool touchActive_ = false;
    PointerEventData hover_;
    bool hoverActive_ = false;
    std::vector<RaycastResult> hits_;
};

}  // namespace engine
