/*
 * Implements a tool slide animator whose operations start no tween, and registers its settings,
 * state and direction enum. The show and hide methods don't consult or change the flags, so their
 * order doesn't matter here.
 */
#include "game/Template/ToolAnimator2D.h"

// Either direction gives a value-initialized vector; centerPos and offscreenOffset play no part in
// it.
engine::Vector3 ToolAnimator2D::GetOffscreenPosition(Direction) { return {}; }
void ToolAnimator2D::MoveInstant(engine::Vector3) {}
void ToolAnimator2D::ShowOnce() {}
void ToolAnimator2D::ForceShow() {}
void ToolAnimator2D::Hide() {}
// Both optional arguments are ignored, whether empty or set.
void ToolAnimator2D::ReturnToCenter(std::optional<float>, std::optional<engine::tween::Ease>) {}
void ToolAnimator2D::Awake() {}
void ToolAnimator2D::OnDisable() {}

void ToolAnimator2D::Reflect(engine::TypeInfo<ToolAnimator2D>& t) {
    t.Base<engine::Component>();
    t.Field("centerPoint", &ToolAnimator2D::centerPoint);
    t.Field("offscreenOffset", &ToolAnimator2D::offscreenOffset);
    t.Field("inDirection", &ToolAnimator2D::inDirection);
    t.Field("outDirection", &ToolAnimator2D::outDirection);
    t.Field("durationIn", &ToolAnimator2D::durationIn);
    t.Field("durationOut", &ToolAnimator2D::durationOut);
    t.Field("easeIn", &ToolAnimator2D::easeIn);
    t.Field("easeOut", &ToolAnimator2D::easeOut);
    // currentTween, declared next to these state fields, has no entry, so reflection doesn't see
    // the tween handle.
    t.Field("centerPos", &ToolAnimator2D::centerPos);
    t.Field("isAnimating", &ToolAnimator2D::isAnimating);
    t.Field("hasShownOnce", &ToolAnimator2D::hasShownOnce);
    t.Field("isAllowToHideInitially", &ToolAnimator2D::isAllowToHideInitially);
    // GetOffscreenPosition and ReturnToCenter aren't registered, so they can be reached only from
    // C++.
    t.Method("MoveInstant", &ToolAnimator2D::MoveInstant);
    t.Method("ShowOnce", &ToolAnimator2D::ShowOnce);
    t.Method("ForceShow", &ToolAnimator2D::ForceShow);
    t.Method("Hide", &ToolAnimator2D::Hide);
}

ENGINE_REGISTER_TYPE(ToolAnimator2D, "ToolAnimator2D")
ENGINE_REGISTER_ENUM(ToolAnimator2D::Direction, {{"Left", 0}, {"Right", 1}})
