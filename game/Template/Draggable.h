/*
 * Declares a component that stores two positions, a rotation and five independent flags, with no
 * references to other objects.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

// Draggable (tool set template): holds its scene data; every operation does nothing.
class Draggable : public engine::Component {
public:
    engine::Vector3 originalPosition;
    bool isDragging = false;
    // Starts false, as isDragging does; the two flags are separate, so nothing in the type forbids
    // any combination.
    bool canDrag = false;
    bool isAllowToMoveToOriginalPos = false;
    bool isAllowToRotate = false;
    bool isPieceItem = false;
    engine::Vector3 lastPosition;
    engine::Quaternion originalRotation;

    void SaveOriginalPosition();
    void returnBackToOriginalPosition();

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(engine::TypeInfo<Draggable>& t);
};
