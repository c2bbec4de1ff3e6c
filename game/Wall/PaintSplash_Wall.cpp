/*
 * Publishes the component's fields to the engine's reflection by string key; it adds no behaviour
 * of its own. The keys are separate from the member names, so renaming a member does not change
 * its key.
 */
#include "game/Wall/PaintSplash_Wall.h"

void PaintSplash_Wall::Reflect(engine::TypeInfo<PaintSplash_Wall>& t) {
    t.Base<engine::Component>();
    t.Field("animatorController", &PaintSplash_Wall::animatorController);
    t.Field("_renderer", &PaintSplash_Wall::_renderer);
    t.Field("_collider", &PaintSplash_Wall::_collider);
    t.Field("StartPoint", &PaintSplash_Wall::StartPoint);
    t.Field("mask", &PaintSplash_Wall::mask);
    t.Field("spreadMask", &PaintSplash_Wall::spreadMask);
    t.Field("highlightAnimator", &PaintSplash_Wall::highlightAnimator);
    t.Field("AnimationTime", &PaintSplash_Wall::AnimationTime);
}

ENGINE_REGISTER_TYPE(PaintSplash_Wall, "PaintSplash_Wall")
