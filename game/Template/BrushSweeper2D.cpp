/*
 * Gives the sweeper empty callbacks and a pointer query that reports no position. Reflect covers
 * the twelve fields and registers no methods, so GetPointerScreenPos can be called from C++ but
 * not found by name here.
 */
#include "game/Template/BrushSweeper2D.h"

#include "game/Template/ToolAnimator2D.h"
#include "game/Template/TwoSpriteAnimator.h"

// Returns an empty optional, which differs from a position of (0, 0, 0): has_value() is false and
// value() would throw, so callers must test before reading.
std::optional<engine::Vector3> BrushSweeper2D::GetPointerScreenPos() { return {}; }
void BrushSweeper2D::Awake() {}
void BrushSweeper2D::Update() {}
void BrushSweeper2D::OnTriggerStay2D(engine::Collider2D&) {}

void BrushSweeper2D::Reflect(engine::TypeInfo<BrushSweeper2D>& t) {
    t.Base<engine::Component>();
    t.Field("canDrag", &BrushSweeper2D::canDrag);
    t.Field("followLerp", &BrushSweeper2D::followLerp);
    t.Field("zDepth", &BrushSweeper2D::zDepth);
    t.Field("pushTarget", &BrushSweeper2D::pushTarget);
    t.Field("allowedDirection", &BrushSweeper2D::allowedDirection);
    t.Field("maxPieceSpeed", &BrushSweeper2D::maxPieceSpeed);
    t.Field("trashTag", &BrushSweeper2D::trashTag);
    t.Field("brushAnimator", &BrushSweeper2D::brushAnimator);
    t.Field("lastPos", &BrushSweeper2D::lastPos);
    t.Field("brushVel", &BrushSweeper2D::brushVel);
    t.Field("isDragging", &BrushSweeper2D::isDragging);
    t.Field("_brushAnimator", &BrushSweeper2D::_brushAnimator);
}

ENGINE_REGISTER_TYPE(BrushSweeper2D, "BrushSweeper2D")
