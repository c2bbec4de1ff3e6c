#pragma once
// What the drag-to-slot pieces share: the length of their flights and their
// hookup to their own DragController (they have no Tool base).
#include "engine/core/Math.h"
#include "game/Core/DragController.h"

namespace slotpiece {

// Distance over speed, kept within 0.3 … 1.2 s; 0.3 s when there is no speed.
inline float ClampedFlyTime(engine::Vector3 start, engine::Vector3 end, float speed) {
    if (!(speed > 0.0f)) return 0.3f;
    return engine::Mathf::Clamp(engine::Vector3::Distance(start, end) / speed, 0.3f, 1.2f);
}

// Finds the controller on the piece's object when the field is empty.
template <class T>
void Connect(T& piece, engine::Ref<DragController>& dc) {
    if (!dc) dc = piece.template GetComponent<DragController>();
    if (!dc) return;
    dc->OnDragStart.Add(&piece, &T::OnDraggingStart);
    dc->OnDraging.Add(&piece, &T::OnDragging);
    dc->OnDragEnd.Add(&piece, &T::OnDraggingEnd);
}

template <class T>
void Disconnect(T& piece, engine::Ref<DragController>& dc) {
    if (!dc) return;
    dc->OnDragStart.Remove(&piece, &T::OnDraggingStart);
    dc->OnDraging.Remove(&piece, &T::OnDragging);
    dc->OnDragEnd.Remove(&piece, &T::OnDraggingEnd);
}

}  // namespace slotpiece
