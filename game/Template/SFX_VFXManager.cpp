/*
 * Registers the sound clips, audio sources and particle lists with the engine's reflection, along
 * with the parameterless play methods. Playback calls return without touching a source or a
 * particle system, and both queries answer false, so a caller that asks first is told that nothing
 * plays and nothing may.
 */
#include "game/Template/SFX_VFXManager.h"

// The clip comes in by value, so the call holds a share of it only until it returns; no source
// keeps it.
void SFX_VFXManager::PlaySound(std::shared_ptr<engine::AudioClip>, bool) {}
void SFX_VFXManager::StopSound(std::shared_ptr<engine::AudioClip>) {}
// Gives false for a null clip too, as the argument is never looked at.
bool SFX_VFXManager::IsPlaying(std::shared_ptr<engine::AudioClip>) { return false; }
bool SFX_VFXManager::CanPlaySounds() { return false; }
void SFX_VFXManager::PlayClickSound() {}
void SFX_VFXManager::PlayGameCompletionSound() {}
void SFX_VFXManager::PlayParticleSound() {}
void SFX_VFXManager::PlayCelebrationParticles() {}
void SFX_VFXManager::PlayLevelCompletionParticles() {}
// Does not assign the static instance, which stays as it was.
void SFX_VFXManager::Awake() {}

void SFX_VFXManager::Reflect(engine::TypeInfo<SFX_VFXManager>& t) {
    t.Base<engine::Component>();
    t.Field("audioSources", &SFX_VFXManager::audioSources);
    t.Field("puzzleSolvedSound", &SFX_VFXManager::puzzleSolvedSound);
    t.Field("heroicWinSound", &SFX_VFXManager::heroicWinSound);
    t.Field("confettiSound", &SFX_VFXManager::confettiSound);
    t.Field("dialogueOpenSound", &SFX_VFXManager::dialogueOpenSound);
    t.Field("walkingSound", &SFX_VFXManager::walkingSound);
    t.Field("hammerBreakSound", &SFX_VFXManager::hammerBreakSound);
    t.Field("hmm_1Sound", &SFX_VFXManager::hmm_1Sound);
    t.Field("hmm_2Sound", &SFX_VFXManager::hmm_2Sound);
    t.Field("yes_1Sound", &SFX_VFXManager::yes_1Sound);
    t.Field("yes_2Sound", &SFX_VFXManager::yes_2Sound);
    t.Field("yes_3Sound", &SFX_VFXManager::yes_3Sound);
    t.Field("list_click_sounds", &SFX_VFXManager::list_click_sounds);
    t.Field("list_game_complete", &SFX_VFXManager::list_game_complete);
    t.Field("list_particle_sounds", &SFX_VFXManager::list_particle_sounds);
    t.Field("celebrationPar", &SFX_VFXManager::celebrationPar);
    t.Field("levelCompletionPar", &SFX_VFXManager::levelCompletionPar);
    // Only methods without parameters that return void are listed; PlaySound, StopSound and the
    // two queries are reachable from C++ alone.
    t.Method("PlayClickSound", &SFX_VFXManager::PlayClickSound);
    t.Method("PlayGameCompletionSound", &SFX_VFXManager::PlayGameCompletionSound);
    t.Method("PlayParticleSound", &SFX_VFXManager::PlayParticleSound);
    t.Method("PlayCelebrationParticles", &SFX_VFXManager::PlayCelebrationParticles);
    t.Method("PlayLevelCompletionParticles", &SFX_VFXManager::PlayLevelCompletionParticles);
}

ENGINE_REGISTER_TYPE(SFX_VFXManager, "SFX_VFXManager")
