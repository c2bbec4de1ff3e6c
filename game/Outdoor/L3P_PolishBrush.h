#pragma once
#include "game/Core/DragSC_V2.h"

// The garden path's polish brush: while held, its bone swings toward an
// angle set by how far the brush moved sideways since the last frame.
class L3P_PolishBrush : public DragSC_V2 {
public:
    engine::Ref<engine::GameObject> bone2;
    float rotateSpeed = 15;   // blend rate per second toward the swing angle
    float maxAngle = 40;      // degrees either way
    engine::Vector3 lastPos;

    void BeginDrag() override;
    void DoDrag() override;
    // The swing step; a move of 0.001 world units or less turns nothing.
    void RotateByHorizontalMovement();

    static void Reflect(engine::TypeInfo<L3P_PolishBrush>& t);
};
