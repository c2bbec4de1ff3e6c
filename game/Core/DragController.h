#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Turns the first touch into a drag of its own object: a short cooldown
// after the previous drag and an optional collider gate decide whether a
// touch starts one; the object follows the finger keeping the grab point,
// tilts towards its motion and rotates back on release.
class DragController : public engine::Component {
public:
    engine::Event<> OnDragStart;
    // The drag target in world units, with the object's own z.
    engine::Event<engine::Vector3> OnDraging;
    engine::Event<> OnDragEnd;

    bool isRotateAnim = true;
    bool isMoveAble = true;
    bool canDragFromAnywhere = true;
    bool useDragCollider = false;
    bool checkMultipleColliders = false;
    engine::Ref<engine::Collider2D> dragCollider;

    bool isDragging = false;
    // Per-object switch: while false the controller does nothing at all.
    bool canDrag = true;
    // The same for every controller.
    static inline bool canDrag_static = true;
    engine::Vector3 offset;
    engine::Vector3 _WorldPoint;
    engine::Vector3 lastPosition;

    void SetIsDraggable(bool isDraggable) { canDrag = isDraggable; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<DragController>& t);

private:
    void DragBegin(engine::Vector2 screen);
    void DragMove(engine::Vector2 screen);
    void DragEnd();
    void Tilt();
    // The pointer's world point on the object's plane; false without a camera.
    bool PointerWorld(engine::Vector2 screen, engine::Vector3& world);

    engine::Ref<engine::Camera> mainCam;
    float startZRot = 0.0f;
    static constexpr float dragCooldown = 0.1f;
    float lastDragEndTime = 0.0f;
    static constexpr float smoothTiltSpeed = 10.0f;
    static constexpr float maxTiltAngle = 15.0f;
    engine::Vector3 velocity;
    engine::Vector3 lastFramePos;
};
