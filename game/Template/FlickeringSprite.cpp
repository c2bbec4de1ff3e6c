/*
 * Describes the sprite component for reflection: alpha limits, speed, renderer and the current and
 * target alpha. Start and Update are empty, so the renderer is not touched.
 */
#include "game/Template/FlickeringSprite.h"

// Leaves targetAlpha as it is, whatever minAlpha and maxAlpha hold.
void FlickeringSprite::PickNewTargetAlpha() {}
void FlickeringSprite::Start() {}
void FlickeringSprite::Update() {}

void FlickeringSprite::Reflect(engine::TypeInfo<FlickeringSprite>& t) {
    t.Base<engine::Component>();
    t.Field("minAlpha", &FlickeringSprite::minAlpha);
    t.Field("maxAlpha", &FlickeringSprite::maxAlpha);
    t.Field("flickerSpeed", &FlickeringSprite::flickerSpeed);
    t.Field("spriteRenderer", &FlickeringSprite::spriteRenderer);
    t.Field("targetAlpha", &FlickeringSprite::targetAlpha);
    t.Field("currentAlpha", &FlickeringSprite::currentAlpha);
    t.Method("PickNewTargetAlpha", &FlickeringSprite::PickNewTargetAlpha);
}

ENGINE_REGISTER_TYPE(FlickeringSprite, "FlickeringSprite")
