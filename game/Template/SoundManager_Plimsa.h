/*
 * Declares the sound manager with separate handles for general, background and looping sources,
 * plus handles to two screen classes. Its clip operations take shared ownership by value, so the
 * caller can drop its own pointer as soon as the call returns.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/AbstractSingleton.h"

// Forward declarations suffice for the Ref members below; the source file includes both full
// headers.
class DrawingRoomHandler;
class LevelSelectionKitchen;

// Sound manager plimsa (audio and UI template): holds its scene data; every operation does nothing.
class SoundManager_Plimsa : public AbstractSingleton<SoundManager_Plimsa> {
public:
    engine::Ref<engine::AudioSource> audiosource;
    std::vector<engine::Ref<engine::AudioSource>> allAudioSources;
    engine::Ref<engine::AudioSource> BG_audiosource;
    engine::Ref<engine::AudioSource> loopAudioSource;
    int curAudNum = 0;
    engine::Ref<DrawingRoomHandler> roomHandler;
    engine::Ref<LevelSelectionKitchen> levelSelectionKitchen;
    std::string currentSceneName;

    bool CanPlaySound();
    bool CanPlayBGMusic();
    void BGSound();
    void PlayClip(std::shared_ptr<engine::AudioClip> clip);
    void PlayBGClip(std::shared_ptr<engine::AudioClip> clip);
    // The non-const reference needs a named Ref variable. PlayClipInLoop(clip, source) selects
    // this overload, while PlayClipInLoop(clip) selects the shorter one, since the output has no
    // default.
    void PlayClipInLoop(std::shared_ptr<engine::AudioClip> clip, engine::Ref<engine::AudioSource>& playingSource,
                        bool useMultipleAudiosource = false);
    void PlayClipInLoop(std::shared_ptr<engine::AudioClip> clip, bool useMultipleAudiosource = false);
    // Both arguments are optional; a call without them passes a null clip.
    void StopLoopClip(std::shared_ptr<engine::AudioClip> clip = {}, bool useMultipleAudiosource = false);
    void CheckAudioStatus();
    void SoundOnOff();
    void SoundOn();
    void SoundOff();
    void MusicOnOff();
    void MusicOn();
    void MusicOff();
    void VibrationOn();
    void VibrationOff();
    void VibrateOnOff();
    void OffSound();

    void Start() override;

    static void Reflect(engine::TypeInfo<SoundManager_Plimsa>& t);
};
