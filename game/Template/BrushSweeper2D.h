/*
 * Declares a component holding drag, follow and push settings along with the brush's last position
 * and velocity.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

class ToolAnimator2D;
class TwoSpriteAnimator;

// Brush sweeper 2D (tool set template): holds its scene data; every operation does nothing.
class BrushSweeper2D : public engine::Component {
public:
    bool canDrag = false;
    float followLerp = 0.0f;
    float zDepth = 0.0f;
    engine::Ref<engine::Transform> pushTarget;
    engine::Vector2 allowedDirection;
    float maxPieceSpeed = 0.0f;
    std::string trashTag;
    // Easy to confuse with _brushAnimator below: this refers to a TwoSpriteAnimator, that one to a
    // ToolAnimator2D, and assigning one does not set the other.
    engine::Ref<TwoSpriteAnimator> brushAnimator;
    engine::Vector3 lastPos;
    engine::Vector2 brushVel;
    bool isDragging = false;
    engine::Ref<ToolAnimator2D> _brushAnimator;

    // The optional return type lets "no pointer" be told apart from a real position at the origin.
    std::optional<engine::Vector3> GetPointerScreenPos();

    void Awake() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<BrushSweeper2D>& t);
};
