#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The sound service: one-shots, one looping channel and music, under the
// player's switches. The first instance lives for the whole process; later
// copies remove themselves.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> sfxSource;       // one-shots; muted while sound is off
    engine::Ref<engine::AudioSource> musicSource;     // muted while music is off
    engine::Ref<engine::AudioSource> sfxLoopSource;   // the looping channel; never muted by the switch
    std::shared_ptr<engine::AudioClip> clickSFX;

    // Once, over whatever already plays; nothing while sound is off.
    void PlaySFX(std::shared_ptr<engine::AudioClip> clip);
    void PlayClickSFX();
    // Loops `clip` on the loop channel from its start (replacing what loops
    // there); nothing while sound is off, and a running loop keeps playing.
    void PlaySFXLoop(std::shared_ptr<engine::AudioClip> clip);
    void StopSFXLoop();
    // Plays `clip` on the music source, muted while music is off.
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop);

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<SoundManager>& t);

private:
    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);
};
