/*
 * Publishes the state of a draggable painting tool while its mouse handlers do nothing. Pressing,
 * dragging and releasing leave offset, screenPoint and old_position unchanged, so no step relies
 * on data saved by an earlier one.
 */
#include "game/Template/PaintDrag.h"

// Returns a default Vector3 whatever position comes in, so the result does not depend on the
// argument or on the screen.
engine::Vector3 PaintDrag::ClampToScreenBounds(engine::Vector3) { return {}; }
void PaintDrag::_rem_event_function() {}
void PaintDrag::offForMoment() {}
void PaintDrag::_ON() {}
void PaintDrag::ChangeSort() {}
void PaintDrag::Start() {}
void PaintDrag::OnMouseDown() {}
void PaintDrag::OnMouseDrag() {}
void PaintDrag::OnMouseUp() {}

void PaintDrag::Reflect(engine::TypeInfo<PaintDrag>& t) {
    t.Base<engine::Component>();
    t.Field("changeSortingOrder", &PaintDrag::changeSortingOrder);
    t.Field("waterAnim", &PaintDrag::waterAnim);
    t.Field("isCottonPad", &PaintDrag::isCottonPad);
    t.Field("is_dragable", &PaintDrag::is_dragable);
    t.Field("is_allowed_to_return", &PaintDrag::is_allowed_to_return);
    t.Field("DragSpeed", &PaintDrag::DragSpeed);
    t.Field("old_position", &PaintDrag::old_position);
    t.Field("old_scale", &PaintDrag::old_scale);
    t.Field("screenPoint", &PaintDrag::screenPoint);
    t.Field("offset", &PaintDrag::offset);
    t.Field("_scratchCard", &PaintDrag::_scratchCard);
    t.Field("startOrder", &PaintDrag::startOrder);
    // ClampToScreenBounds and the three action events are left out of the table.
    t.Method("_rem_event_function", &PaintDrag::_rem_event_function);
    t.Method("offForMoment", &PaintDrag::offForMoment);
    t.Method("_ON", &PaintDrag::_ON);
    t.Method("ChangeSort", &PaintDrag::ChangeSort);
}

ENGINE_REGISTER_TYPE(PaintDrag, "PaintDrag")
