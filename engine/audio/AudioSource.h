#pragma once
// A sound player on an object: one clip played with Play (looping or not)
// and any number of overlapping one-shots. Playback time is game time: a
// non-looping clip plays until its length (divided by the pitch) has
// passed; a looping one until it is stopped. Disabling the source or its
// object stops it; enabling it plays the clip again when playOnAwake is set.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool playOnAwake = true;

    // Plays `clip` from its start (again, when it is already playing).
    void Play();
    // Plays `c` once over whatever the source is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position in the clip, seconds; 0 when it is not playing.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeInfo<AudioSource>& t);

private:
    friend class AudioSystem;
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        float position = 0.0f;
        float scale = 1.0f;
        int startFrame = 0;
        VoiceParams sent;
    };
    VoiceParams ParamsFor(const Voice& v, bool oneShot) const;
    Voice StartVoice(const std::shared_ptr<AudioClip>& c, float scale, float at, bool oneShot);
    void Silence();
    // Moves every voice on by dt of game time; false when nothing is left.
    bool Advance(float dt, int frame);
    bool CanPlay(const char* what) const;

    std::optional<Voice> main_;
    std::vector<Voice> shots_;
    bool paused_ = false;
    bool tracked_ = false;
};

}  // namespace engine
