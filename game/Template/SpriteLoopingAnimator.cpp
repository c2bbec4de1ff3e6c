/*
 * Registers a component that links a PaintDrag to an animator and offers three drag callbacks by
 * name, each with an empty body.
 */
#include "game/Template/SpriteLoopingAnimator.h"
#include "game/Template/PaintDrag.h"

void SpriteLoopingAnimator::OnDragStart() {}
void SpriteLoopingAnimator::OnDragMove() {}
void SpriteLoopingAnimator::OnDragEnd() {}
void SpriteLoopingAnimator::Start() {}
void SpriteLoopingAnimator::OnDestroy() {}

void SpriteLoopingAnimator::Reflect(engine::TypeInfo<SpriteLoopingAnimator>& t) {
    t.Base<engine::Component>();
    // The header just forward-declares PaintDrag, so its full header is included above before this
    // Ref field is registered.
    t.Field("_paintDrag", &SpriteLoopingAnimator::_paintDrag);
    t.Field("_toolAnimator", &SpriteLoopingAnimator::_toolAnimator);
    t.Method("OnDragStart", &SpriteLoopingAnimator::OnDragStart);
    t.Method("OnDragMove", &SpriteLoopingAnimator::OnDragMove);
    t.Method("OnDragEnd", &SpriteLoopingAnimator::OnDragEnd);
}

ENGINE_REGISTER_TYPE(SpriteLoopingAnimator, "SpriteLoopingAnimator")
