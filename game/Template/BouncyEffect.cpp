/*
 * Gives the bounce component empty operations and registers its settings by name. OnEnable reads
 * neither of its two permission flags, so enabling the object has the same result whatever they
 * hold.
 */
#include "game/Template/BouncyEffect.h"

void BouncyEffect::PlayBouncyAnimation() {}
void BouncyEffect::CheckAllowToAnimate() {}
void BouncyEffect::PlayBouncyAnimationDirectly() {}
void BouncyEffect::OnEnable() {}

// Nine fields are listed; currentBounce is left out, so the tween handle is not visible through
// this table.
void BouncyEffect::Reflect(engine::TypeInfo<BouncyEffect>& t) {
    t.Base<engine::Component>();
    t.Field("bounceScale", &BouncyEffect::bounceScale);
    t.Field("bounceDuration", &BouncyEffect::bounceDuration);
    t.Field("vibrato", &BouncyEffect::vibrato);
    t.Field("elasticity", &BouncyEffect::elasticity);
    // The key repeats the member's own spelling; changing just the string would change the lookup
    // name.
    t.Field("defualtScale", &BouncyEffect::defualtScale);
    t.Field("isAllowToAnimate", &BouncyEffect::isAllowToAnimate);
    t.Field("levelObjectName", &BouncyEffect::levelObjectName);
    t.Field("isAllowToCheckOnEnable", &BouncyEffect::isAllowToCheckOnEnable);
    t.Field("isAllowToPlayBouncyAnimationDirectly", &BouncyEffect::isAllowToPlayBouncyAnimationDirectly);
    t.Method("PlayBouncyAnimation", &BouncyEffect::PlayBouncyAnimation);
    t.Method("CheckAllowToAnimate", &BouncyEffect::CheckAllowToAnimate);
    t.Method("PlayBouncyAnimationDirectly", &BouncyEffect::PlayBouncyAnimationDirectly);
}

ENGINE_REGISTER_TYPE(BouncyEffect, "BouncyEffect")
