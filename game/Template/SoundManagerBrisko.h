/*
 * Declares a sound manager that passes itself as the template argument to its AbstractSingleton
 * base, so the base is instantiated separately for this class.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/AbstractSingleton.h"

// Sound manager brisko (audio and UI template): holds its scene data; every operation does nothing.
class SoundManagerBrisko : public AbstractSingleton<SoundManagerBrisko> {
public:
    engine::Ref<engine::AudioSource> audiosource;
    // Holds handles separately from audiosource and BG_audiosource; nothing in the type keeps
    // those two in this list, so code must not assume they are there.
    std::vector<engine::Ref<engine::AudioSource>> allAudioSources;
    engine::Ref<engine::AudioSource> BG_audiosource;
    int curAudNum = 0;

    bool CanPlaySound();
    bool CanPlayBGMusic();
    void BGSound();
    // Omitting the second argument means true, so a caller that wants no vibration has to pass
    // false explicitly.
    void PlayClip(std::shared_ptr<engine::AudioClip> clip, bool isVibrate = true);
    void CheckAudioStatus();
    void SoundOnOff();
    void MusicOnOff();
    void VibrateOnOff();
    void SpriteChanger();
    void OffSound();
    engine::Routine _OffSound();
    void OpenLink(const std::string& url);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<SoundManagerBrisko>& t);
};
