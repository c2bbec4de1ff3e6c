/*
 * Leaves the particle player's methods empty and registers its three fields and three callable
 * methods by name. OnEnable is not in the table.
 */
#include "game/Template/Level1SpwanParticlePlayer.h"

void Level1SpwanParticlePlayer::CheckPlayEffect() {}
void Level1SpwanParticlePlayer::PlaySpwanEffect() {}
void Level1SpwanParticlePlayer::CallToSetRespectiveSoundEffectOff() {}
void Level1SpwanParticlePlayer::OnEnable() {}

void Level1SpwanParticlePlayer::Reflect(engine::TypeInfo<Level1SpwanParticlePlayer>& t) {
    t.Base<engine::Component>();
    t.Field("_particleSystem", &Level1SpwanParticlePlayer::_particleSystem);
    t.Field("_levelObjects", &Level1SpwanParticlePlayer::_levelObjects);
    // Registered as an int, not a bool, despite the yes-or-no sound of its name, so values other
    // than 0 and 1 can be stored.
    t.Field("isAllowToAnimate", &Level1SpwanParticlePlayer::isAllowToAnimate);
    t.Method("CheckPlayEffect", &Level1SpwanParticlePlayer::CheckPlayEffect);
    t.Method("PlaySpwanEffect", &Level1SpwanParticlePlayer::PlaySpwanEffect);
    t.Method("CallToSetRespectiveSoundEffectOff", &Level1SpwanParticlePlayer::CallToSetRespectiveSoundEffectOff);
}

ENGINE_REGISTER_TYPE(Level1SpwanParticlePlayer, "Level1SpwanParticlePlayer")
