/*
 * Reads the first touch each frame and passes its phase to DragBegin, DragMove or DragEnd, after
 * which Tilt adjusts the rotation. DragBegin fixes the offset between object and finger, DragMove
 * adds it to each new pointer position and derives a velocity, and Tilt reads that velocity. All
 * three events fire only for a drag that DragBegin has accepted. PointerWorld does the screen
 * conversion for both begin and move.
 */
#include "game/Core/DragController.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

using engine::Input;
using engine::Quaternion;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

void DragController::Awake() {
    mainCam = engine::Camera::main();
    // The rest angle: tilting leans away from it and DragEnd turns back to it.
    startZRot = transform().eulerAngles().z;
}

void DragController::Start() {
    if (useDragCollider && !dragCollider) {
        dragCollider = GetComponent<engine::Collider2D>();
        if (!dragCollider) engine::Log::Warning("[DragController] " + gameObject().name + " missing dragCollider!");
    }
    lastFramePos = transform().position();
}

void DragController::Update() {
    if (!canDrag || !canDrag_static) return;
    if (Input::touchCount() > 0) {
        const engine::Touch t = Input::GetTouch(0);
        switch (t.phase) {
            case TouchPhase::Began: DragBegin(t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: DragMove(t.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: DragEnd(); break;
        }
    }
    Tilt();
}

bool DragController::PointerWorld(Vector2 screen, Vector3& world) {
    if (!mainCam) mainCam = engine::Camera::main();
    if (!mainCam) return false;
    // Depth of the object's plane, so that a perspective camera lands on it too.
    const engine::Transform& cam = mainCam->transform();
    // An orthographic camera gives the same x and y at any depth. For a perspective one at z = -10
    // looking along +z, an object at z = 0 gives depth 10.
    const float depth = mainCam->orthographic ? 0.0f : Vector3::Dot(transform().position() - cam.position(), cam.forward());
    world = mainCam->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = transform().position().z;
    return true;
}

void DragController::DragBegin(Vector2 screen) {
    // lastDragEndTime starts at 0, so touches in the first 0.1 s of game time are refused as well.
    if (engine::Time::time() - lastDragEndTime < dragCooldown) return;
    Vector3 world;
    if (!PointerWorld(screen, world)) return;
    // With no collider found the gate stays open, and a touch anywhere starts the drag.
    if (useDragCollider && dragCollider && !dragCollider->OverlapPoint({world.x, world.y})) return;
    isDragging = true;
    lastPosition = transform().position();
    _WorldPoint = world;
    // Its z is 0, because PointerWorld gives the point the object's own z; the target in DragMove
    // therefore stays on the object's plane.
    offset = transform().position() - _WorldPoint;
    OnDragStart.Invoke();
}

void DragController::DragMove(Vector2 screen) {
    if (!isDragging) return;
    Vector3 world;
    if (!PointerWorld(screen, world)) return;
    _WorldPoint = world;
    const Vector3 pos = transform().position();
    const Vector3 target{_WorldPoint.x + offset.x, _WorldPoint.y + offset.y, pos.z + offset.z};
    // A frame without game time (the game paused) says nothing about speed.
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) velocity = (target - lastFramePos) / dt;
    lastFramePos = pos;
    // When isMoveAble is false the object stays put, but listeners still receive the target.
    if (isMoveAble) transform().SetPosition(target);
    OnDraging.Invoke(target);
}

void DragController::DragEnd() {
    // A touch that never started a drag ends here without events and without restarting the
    // cooldown.
    if (!isDragging) return;
    isDragging = false;
    lastDragEndTime = engine::Time::time();
    if (isRotateAnim)
        engine::tween::Rotate(transform(), {0, 0, startZRot}, 0.3f).SetEase(engine::tween::Ease::OutBack);
    OnDragEnd.Invoke();
}

void DragController::Tilt() {
    if (!isDragging || !isRotateAnim) return;
    const float speed = velocity.magnitude();
    // The sideways share of the motion, from -1 to 1, whatever the speed: straight right gives 1
    // and leans by -15 degrees, straight up gives 0. The threshold avoids dividing by zero when
    // the finger rests.
    const float n = speed > 0.00001f ? velocity.x / speed : 0.0f;
    const Quaternion target = Quaternion::Euler(0, 0, startZRot - n * maxTiltAngle);
    // At 0.02 s per frame the rotation closes 20% of the gap, so changes of direction ease in.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * smoothTiltSpeed);
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), target, k));
}

// Drag state is left out, and canDrag is reached through the registered SetIsDraggable.
void DragController::Reflect(engine::TypeInfo<DragController>& t) {
    t.Base<engine::Component>();
    t.Field("isRotateAnim", &DragController::isRotateAnim);
    t.Field("isMoveAble", &DragController::isMoveAble);
    t.Field("canDragFromAnywhere", &DragController::canDragFromAnywhere);
    t.Field("useDragCollider", &DragController::useDragCollider);
    t.Field("checkMultipleColliders", &DragController::checkMultipleColliders);
    t.Field("dragCollider", &DragController::dragCollider);
    t.Method("SetIsDraggable", &DragController::SetIsDraggable);
}

ENGINE_REGISTER_TYPE(DragController, "DragController")
