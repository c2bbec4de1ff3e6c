#pragma once
// The world's audio service: owns the backend, advances every playing
// source by game time once a frame (before any Update) and stops voices
// whose clip has ended.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Get() { return World::Current().GetSystem<AudioSystem>(); }

    AudioBackend& backend() { return *backend_; }
    // Replaces the backend; voices of the old one are dropped silently.
    void SetBackend(std::unique_ptr<AudioBackend> b);
    // What every new world starts with (headless unless the app says otherwise).
    static void SetDefaultBackend(std::function<std::unique_ptr<AudioBackend>()> factory);

    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);
    bool masterPaused() const { return masterPaused_; }
    void SetMasterPaused(bool p);

    // The record of the headless backend; nullptr with another backend.
    AudioRecord* record() { return backend_->record(); }

    void EarlyFrame() override;

    // Used by AudioSource.
    void Track(AudioSource& s);
    void Note(AudioCallKind kind, const AudioSource& s, const AudioClip* clip, float volume);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> active_;
    float masterVolume_ = 1.0f;
    bool masterPaused_ = false;
};

}  // namespace engine
