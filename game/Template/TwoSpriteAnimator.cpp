/*
 * Makes the two sprites, the swap delay, the loop flag and the renderer reference available by
 * name, together with the play and stop calls. The animSequence handle is not listed, so it exists
 * only for C++ code.
 */
#include "game/Template/TwoSpriteAnimator.h"

void TwoSpriteAnimator::PlayAnimation() {}
void TwoSpriteAnimator::StopAnimation() {}
void TwoSpriteAnimator::Awake() {}

void TwoSpriteAnimator::Reflect(engine::TypeInfo<TwoSpriteAnimator>& t) {
    t.Base<engine::Component>();
    t.Field("spriteA", &TwoSpriteAnimator::spriteA);
    t.Field("spriteB", &TwoSpriteAnimator::spriteB);
    t.Field("swapDelay", &TwoSpriteAnimator::swapDelay);
    t.Field("loop", &TwoSpriteAnimator::loop);
    t.Field("sr", &TwoSpriteAnimator::sr);
    t.Method("PlayAnimation", &TwoSpriteAnimator::PlayAnimation);
    t.Method("StopAnimation", &TwoSpriteAnimator::StopAnimation);
}

ENGINE_REGISTER_TYPE(TwoSpriteAnimator, "TwoSpriteAnimator")
