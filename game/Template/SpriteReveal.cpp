/*
 * Registers the settings, mask data and commands of a sprite-reveal component. The trigger hooks
 * do not call IsValidRevealer or RevealAtPosition, so a collision leaves the pixel buffer and the
 * mask texture unchanged.
 */
#include "game/Template/SpriteReveal.h"

void SpriteReveal::InitializeRevealSystem() {}
// Rejects each collider without looking at it. Neither revealerTags nor allowAnyCollider affects
// the answer, so it is false even when allowAnyCollider is true.
bool SpriteReveal::IsValidRevealer(engine::Ref<engine::Collider2D>) { return false; }
void SpriteReveal::RevealAtPosition(engine::Vector3) {}
void SpriteReveal::TestRevealAtCenter() {}
void SpriteReveal::ResetReveal() {}
void SpriteReveal::FullyReveal() {}
void SpriteReveal::Start() {}
void SpriteReveal::OnTriggerEnter2D(engine::Collider2D&) {}
void SpriteReveal::OnTriggerStay2D(engine::Collider2D&) {}
void SpriteReveal::OnTriggerExit2D(engine::Collider2D&) {}
void SpriteReveal::OnDrawGizmosSelected() {}
void SpriteReveal::OnDestroy() {}

void SpriteReveal::Reflect(engine::TypeInfo<SpriteReveal>& t) {
    t.Base<engine::Component>();
    t.Field("topSprite", &SpriteReveal::topSprite);
    t.Field("bottomSprite", &SpriteReveal::bottomSprite);
    t.Field("revealRadius", &SpriteReveal::revealRadius);
    t.Field("revealerTags", &SpriteReveal::revealerTags);
    t.Field("allowAnyCollider", &SpriteReveal::allowAnyCollider);
    t.Field("showDebugInfo", &SpriteReveal::showDebugInfo);
    t.Field("maskTexture", &SpriteReveal::maskTexture);
    t.Field("originalTopSprite", &SpriteReveal::originalTopSprite);
    t.Field("pixels", &SpriteReveal::pixels);
    t.Field("textureWidth", &SpriteReveal::textureWidth);
    t.Field("textureHeight", &SpriteReveal::textureHeight);
    t.Field("isInitialized", &SpriteReveal::isInitialized);
    t.Field("myCollider", &SpriteReveal::myCollider);
    // The four registered commands take no arguments. IsValidRevealer and RevealAtPosition, which
    // need a collider or a position, stay callable from C++ alone.
    t.Method("InitializeRevealSystem", &SpriteReveal::InitializeRevealSystem);
    t.Method("TestRevealAtCenter", &SpriteReveal::TestRevealAtCenter);
    t.Method("ResetReveal", &SpriteReveal::ResetReveal);
    t.Method("FullyReveal", &SpriteReveal::FullyReveal);
}

ENGINE_REGISTER_TYPE(SpriteReveal, "SpriteReveal")
