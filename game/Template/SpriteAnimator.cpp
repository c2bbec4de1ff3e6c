/*
 * Supplies empty playback, list-editing and lifecycle operations for a sprite animator, then
 * publishes its settings and most of its commands through reflection. Calling the operations in a
 * different order makes no difference, since none of them reads or changes a member.
 */
#include "game/Template/SpriteAnimator.h"

void SpriteAnimator::PlayAnimation() {}
void SpriteAnimator::StopAnimation() {}
void SpriteAnimator::PauseAnimation() {}
void SpriteAnimator::ResumeAnimation() {}
void SpriteAnimator::CreateAnimationSequence() {}
void SpriteAnimator::RestartAnimation() {}
void SpriteAnimator::ToggleAnimation() {}
void SpriteAnimator::UpdateAnimationSpeed(float) {}
void SpriteAnimator::AddSprite(std::shared_ptr<engine::Sprite>) {}
void SpriteAnimator::RemoveSprite(std::shared_ptr<engine::Sprite>) {}
void SpriteAnimator::ClearSprites() {}
// Returns a constant and does not read the isAnimating member. If reflection sets that member to
// true, this still answers false.
bool SpriteAnimator::IsAnimating() const { return false; }
// The answer is independent of animationSprites: with three sprites loaded into the vector, the
// result is still 0.
int SpriteAnimator::SpriteCount() const { return 0; }
void SpriteAnimator::Awake() {}
void SpriteAnimator::Start() {}
void SpriteAnimator::OnDestroy() {}
void SpriteAnimator::OnValidate() {}

void SpriteAnimator::Reflect(engine::TypeInfo<SpriteAnimator>& t) {
    t.Base<engine::Component>();
    t.Field("spriteRenderer", &SpriteAnimator::spriteRenderer);
    t.Field("animationSprites", &SpriteAnimator::animationSprites);
    t.Field("animationSpeed", &SpriteAnimator::animationSpeed);
    t.Field("autoPlay", &SpriteAnimator::autoPlay);
    t.Field("isAnimating", &SpriteAnimator::isAnimating);
    t.Method("PlayAnimation", &SpriteAnimator::PlayAnimation);
    t.Method("StopAnimation", &SpriteAnimator::StopAnimation);
    t.Method("PauseAnimation", &SpriteAnimator::PauseAnimation);
    t.Method("ResumeAnimation", &SpriteAnimator::ResumeAnimation);
    t.Method("CreateAnimationSequence", &SpriteAnimator::CreateAnimationSequence);
    t.Method("RestartAnimation", &SpriteAnimator::RestartAnimation);
    t.Method("ToggleAnimation", &SpriteAnimator::ToggleAnimation);
    t.Method("UpdateAnimationSpeed", &SpriteAnimator::UpdateAnimationSpeed);
    // AddSprite, RemoveSprite, IsAnimating and SpriteCount are not in this list, so they are
    // reached through C++ calls and not by a registered name.
    t.Method("ClearSprites", &SpriteAnimator::ClearSprites);
}

ENGINE_REGISTER_TYPE(SpriteAnimator, "SpriteAnimator")
