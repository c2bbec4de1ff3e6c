/*
 * Declares the holder of shared audio clips and particle systems, with single clips for fixed
 * events, lists for groups of sounds, and a static reference through which one manager can be
 * reached.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// SFX VFX manager (audio and UI template): holds its scene data; every operation does nothing.
class SFX_VFXManager : public engine::Component {
public:
    // The vectors start empty, so code that picks an element has to check the size first.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    // Clips are shared_ptr and start null; the manager shares ownership with whoever else holds
    // them.
    std::shared_ptr<engine::AudioClip> puzzleSolvedSound;
    std::shared_ptr<engine::AudioClip> heroicWinSound;
    std::shared_ptr<engine::AudioClip> confettiSound;
    std::shared_ptr<engine::AudioClip> dialogueOpenSound;
    std::shared_ptr<engine::AudioClip> walkingSound;
    std::shared_ptr<engine::AudioClip> hammerBreakSound;
    std::shared_ptr<engine::AudioClip> hmm_1Sound;
    std::shared_ptr<engine::AudioClip> hmm_2Sound;
    std::shared_ptr<engine::AudioClip> yes_1Sound;
    std::shared_ptr<engine::AudioClip> yes_2Sound;
    std::shared_ptr<engine::AudioClip> yes_3Sound;
    std::vector<std::shared_ptr<engine::AudioClip>> list_click_sounds;
    std::vector<std::shared_ptr<engine::AudioClip>> list_game_complete;
    std::vector<std::shared_ptr<engine::AudioClip>> list_particle_sounds;
    std::vector<engine::Ref<engine::ParticleSystem>> celebrationPar;
    std::vector<engine::Ref<engine::ParticleSystem>> levelCompletionPar;
    // Inline static, so the header is its definition and the source file needs none. It belongs to
    // the class, not to an object, and is not registered in Reflect.
    static inline engine::Ref<SFX_VFXManager> instance;

    void PlaySound(std::shared_ptr<engine::AudioClip> _clip, bool loopable);
    void StopSound(std::shared_ptr<engine::AudioClip> _clip);
    bool IsPlaying(std::shared_ptr<engine::AudioClip> _clip);
    bool CanPlaySounds();
    void PlayClickSound();
    void PlayGameCompletionSound();
    void PlayParticleSound();
    void PlayCelebrationParticles();
    void PlayLevelCompletionParticles();

    void Awake() override;

    static void Reflect(engine::TypeInfo<SFX_VFXManager>& t);
};
