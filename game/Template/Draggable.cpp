/*
 * Gives the component empty drag operations and describes its flags, positions and rotation to the
 * reflection system. The mouse hooks do not change isDragging, and the save and return methods do
 * not touch the stored positions.
 */
#include "game/Template/Draggable.h"

void Draggable::SaveOriginalPosition() {}
void Draggable::returnBackToOriginalPosition() {}
void Draggable::Start() {}
void Draggable::Update() {}
void Draggable::OnMouseDown() {}
void Draggable::OnMouseUp() {}

void Draggable::Reflect(engine::TypeInfo<Draggable>& t) {
    t.Base<engine::Component>();
    t.Field("originalPosition", &Draggable::originalPosition);
    t.Field("isDragging", &Draggable::isDragging);
    t.Field("canDrag", &Draggable::canDrag);
    t.Field("isAllowToMoveToOriginalPos", &Draggable::isAllowToMoveToOriginalPos);
    t.Field("isAllowToRotate", &Draggable::isAllowToRotate);
    t.Field("isPieceItem", &Draggable::isPieceItem);
    t.Field("lastPosition", &Draggable::lastPosition);
    t.Field("originalRotation", &Draggable::originalRotation);
    t.Method("SaveOriginalPosition", &Draggable::SaveOriginalPosition);
    // Begins with a lower-case letter, unlike SaveOriginalPosition, and the string keeps that
    // spelling.
    t.Method("returnBackToOriginalPosition", &Draggable::returnBackToOriginalPosition);
}

ENGINE_REGISTER_TYPE(Draggable, "Draggable")
