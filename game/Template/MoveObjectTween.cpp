/*
 * Exposes the settings of a movement tween to the type table, while the movement operations
 * themselves return without creating or stopping a tween. Since Start is empty too, setting
 * moveOnStart to true moves nothing, and ReturnToOriginalPosition has no displacement to undo. The
 * operations share no state and need no order.
 */
#include "game/Template/MoveObjectTween.h"

void MoveObjectTween::MoveRight() {}
void MoveObjectTween::MoveLeft() {}
void MoveObjectTween::MoveObject(bool) {}
void MoveObjectTween::StopMovement() {}
void MoveObjectTween::ReturnToOriginalPosition() {}
void MoveObjectTween::Start() {}
void MoveObjectTween::OnDestroy() {}

void MoveObjectTween::Reflect(engine::TypeInfo<MoveObjectTween>& t) {
    t.Base<engine::Component>();
    t.Field("moveDistance", &MoveObjectTween::moveDistance);
    t.Field("moveDuration", &MoveObjectTween::moveDuration);
    t.Field("moveEase", &MoveObjectTween::moveEase);
    t.Field("moveOnStart", &MoveObjectTween::moveOnStart);
    t.Field("loopMovement", &MoveObjectTween::loopMovement);
    t.Field("loopCount", &MoveObjectTween::loopCount);
    t.Field("loopType", &MoveObjectTween::loopType);
    // The field names moveRight and moveLeft differ from the method names MoveRight and MoveLeft
    // only in the case of the first letter, so a lookup by name has to respect case.
    t.Field("moveRight", &MoveObjectTween::moveRight);
    t.Field("moveLeft", &MoveObjectTween::moveLeft);
    t.Field("useUpwardMovement", &MoveObjectTween::useUpwardMovement);
    t.Field("upwardDistance", &MoveObjectTween::upwardDistance);
    t.Field("upwardDuration", &MoveObjectTween::upwardDuration);
    t.Field("upwardEase", &MoveObjectTween::upwardEase);
    // The last field entry; the movementSequence handle is a member too but is not listed.
    t.Field("originalPosition", &MoveObjectTween::originalPosition);
    t.Method("MoveRight", &MoveObjectTween::MoveRight);
    t.Method("MoveLeft", &MoveObjectTween::MoveLeft);
    t.Method("MoveObject", &MoveObjectTween::MoveObject);
    t.Method("StopMovement", &MoveObjectTween::StopMovement);
    t.Method("ReturnToOriginalPosition", &MoveObjectTween::ReturnToOriginalPosition);
}

ENGINE_REGISTER_TYPE(MoveObjectTween, "MoveObjectTween")
