/*
 * Turns the brush's sideways travel between drag steps into a swing of its bone. BeginDrag sets
 * the reference position, and each DoDrag lets the base step run before measuring the travel from
 * it.
 */
#include "game/Outdoor/L3P_PolishBrush.h"

#include <cmath>

#include "engine/core/Time.h"

using engine::Mathf;
using engine::Quaternion;

namespace {
// Degrees of swing per world unit moved in x.
constexpr float kSwingPerUnit = 200.0f;
}  // namespace

void L3P_PolishBrush::BeginDrag() {
    // Without this reset, any travel since the last drag would count as one large move.
    lastPos = transform().position();
    DragSC_V2::BeginDrag();
}

void L3P_PolishBrush::DoDrag() {
    DragSC_V2::DoDrag();
    RotateByHorizontalMovement();
}

void L3P_PolishBrush::RotateByHorizontalMovement() {
    const engine::Vector3 here = transform().position();
    const float dx = here.x - lastPos.x;
    if (std::fabs(dx) > 0.001f) {
        // With the default limit of 40, a move of 0.1 units asks for 20 degrees, and 0.2 units or
        // more for the full 40.
        const float angle = Mathf::Clamp(dx * kSwingPerUnit, -maxAngle, maxAngle);
        engine::Transform& bone = bone2->transform();
        const float k = Mathf::Clamp01(engine::Time::deltaTime() * rotateSpeed);
        bone.SetLocalRotation(Quaternion::Lerp(bone.localRotation(), Quaternion::Euler(0, 0, angle), k));
    }
    // Updated after tiny moves too, so slow drift does not add up to a swing.
    lastPos = here;
}

void L3P_PolishBrush::Reflect(engine::TypeInfo<L3P_PolishBrush>& t) {
    t.Base<DragSC_V2>();
    t.Field("bone2", &L3P_PolishBrush::bone2);
    t.Field("rotateSpeed", &L3P_PolishBrush::rotateSpeed);
    t.Field("maxAngle", &L3P_PolishBrush::maxAngle);
    t.Field("lastPos", &L3P_PolishBrush::lastPos);
}

ENGINE_REGISTER_TYPE(L3P_PolishBrush, "L3P_PolishBrush")
