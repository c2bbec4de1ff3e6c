#pragma once
// What the engine asks of a sound device: voices that play a clip once or
// in a loop, can be stopped, paused, resumed and given new volume, pitch,
// mute and loop settings. The engine keeps time itself (a voice of a
// non-looping clip is stopped by the engine once its length has passed), so
// a backend only has to make sound.
//
// The headless backend makes no sound and keeps a record of every call the
// audio sources made, which tests read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip;
class AudioSource;

using VoiceId = uint64_t;

struct VoiceParams {
    float volume = 1.0f;   // the source's volume (times a one-shot's scale)
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
};

struct VoiceStart {
    std::shared_ptr<AudioClip> clip;
    VoiceParams params;
    float startTime = 0.0f;   // seconds into the clip
    bool oneShot = false;
};

class AudioRecord;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual VoiceId Play(const VoiceStart& v) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void Pause(VoiceId id) = 0;
    virtual void Resume(VoiceId id) = 0;
    virtual void SetParams(VoiceId id, const VoiceParams& p) = 0;
    // The listener's volume (0…1) and pause, over every voice.
    virtual void SetMasterVolume(float) {}
    virtual void SetMasterPause(bool) {}
    // The record of source calls, for backends that keep one.
    virtual AudioRecord* record() { return nullptr; }
};

enum class AudioCallKind { Play, PlayOneShot, Stop, Pause, UnPause };

const char* ToString(AudioCallKind k);

// One call on an audio source, with the source's settings at that moment.
struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    std::string clip;           // empty when the source has no clip (Stop, Pause)
    std::string source;         // the source's object name
    Ref<AudioSource> sourceRef;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;        // for a one-shot, the source volume times the scale
    float pitch = 1.0f;
    float unscaledTime = 0.0f;
    float time = 0.0f;          // game time
    int frame = 0;
};

class AudioRecord {
public:
    const std::vector<AudioCall>& Record() const { return calls_; }
    // Plays and one-shots of a clip.
    int Count(std::string_view clip) const;
    int Count(std::string_view clip, AudioCallKind kind) const;
    int Count(AudioCallKind kind) const;
    // Every call that names the clip, in order.
    std::vector<AudioCall> Of(std::string_view clip) const;
    // Every call made on the sources of one object.
    std::vector<AudioCall> OnSource(std::string_view objectName) const;
    const AudioCall* Last() const { return calls_.empty() ? nullptr : &calls_.back(); }
    void Clear() { calls_.clear(); }
    void Add(AudioCall c) { calls_.push_back(std::move(c)); }

private:
    std::vector<AudioCall> calls_;
};

class HeadlessAudioBackend : public AudioBackend {
public:
    VoiceId Play(const VoiceStart& v) override;
    void Stop(VoiceId id) override;
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void SetParams(VoiceId, const VoiceParams&) override {}
    AudioRecord* record() override { return &record_; }
    // Voices started and not yet stopped.
    int liveVoices() const { return static_cast<int>(live_.size()); }

private:
    AudioRecord record_;
    std::vector<VoiceId> live_;
    VoiceId next_ = 0;
};

}  // namespace engine
