#pragma once
// Sound through SDL2_mixer. Each clip's PCM is converted once to the
// device's format and cached; a voice is a mixer channel. When the device
// cannot be opened the backend stays silent: one warning for the whole
// process, never an error.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool deviceOpen() const { return open_; }

    VoiceId Play(const VoiceStart& v) override;
    void Stop(VoiceId id) override;
    void Pause(VoiceId id) override;
    void Resume(VoiceId id) override;
    void SetParams(VoiceId id, const VoiceParams& p) override;
    void SetMasterVolume(float v) override;
    void SetMasterPause(bool paused) override;

    // Voices making sound now (a paused one counts), for tests.
    int playingVoices();
    // Clips converted and kept.
    int cachedClips() const { return static_cast<int>(chunks_.size()); }

private:
    struct Converted;   // a clip in the device's format
    struct Voice {
        int channel = -1;
        std::shared_ptr<Converted> data;
        Mix_Chunk* view = nullptr;   // a chunk starting part way into the clip
        VoiceParams params;
        bool paused = false;
    };
    std::shared_ptr<Converted> Convert(const std::shared_ptr<AudioClip>& clip);
    void Apply(const Voice& v);
    void Forget(VoiceId id);
    void Reap();   // drops voices whose channel has finished
    bool Owns(VoiceId id, const Voice& v) const;

    bool open_ = false;
    VoiceId next_ = 0;
    float master_ = 1.0f;
    bool masterPaused_ = false;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, std::shared_ptr<Converted>>> chunks_;
};

}  // namespace engine::sdl
