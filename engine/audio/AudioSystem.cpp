/*
 * Holds the list of sources with live voices and steps them once a frame, dropping those that have
 * finished. A source joins through Track when it starts a voice, and its tracked_ flag mirrors its
 * place in the list. Master volume and pause are kept here as well as in the backend, so they
 * survive a change of device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A local static is built on first use, so the factory can be set from other static initialisers
// whatever their order.
std::function<std::unique_ptr<AudioBackend>()>& DefaultFactory() {
    static std::function<std::unique_ptr<AudioBackend>()> f;
    return f;
}
}  // namespace

AudioSystem::AudioSystem() {
    if (DefaultFactory()) backend_ = DefaultFactory()();
    // Covers both no factory and a factory that returned null; backend_ is never empty after this.
    if (!backend_) backend_ = std::make_unique<HeadlessAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDefaultBackend(std::function<std::unique_ptr<AudioBackend>()> factory) {
    DefaultFactory() = std::move(factory);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> b) {
    if (!b) b = std::make_unique<HeadlessAudioBackend>();
    // Sources forget their voices: they belonged to the old device.
    for (auto& r : active_)
        if (AudioSource* s = r.get()) {
            s->main_.reset();
            s->shots_.clear();
            s->paused_ = false;
            // Cleared along with the list below, or Track would refuse the source when it next
            // plays.
            s->tracked_ = false;
        }
    active_.clear();
    backend_ = std::move(b);
    backend_->SetMasterVolume(masterVolume_);
    backend_->SetMasterPause(masterPaused_);
}

void AudioSystem::SetMasterVolume(float v) {
    masterVolume_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    backend_->SetMasterVolume(masterVolume_);
}

void AudioSystem::SetMasterPaused(bool p) {
    masterPaused_ = p;
    backend_->SetMasterPause(p);
}

void AudioSystem::Track(AudioSource& s) {
    if (s.tracked_) return;
    s.tracked_ = true;
    active_.push_back(Ref<AudioSource>(s));
}

void AudioSystem::EarlyFrame() {
    // Sources are still advanced during a master pause, by zero time, so changed settings keep
    // reaching the backend.
    float dt = masterPaused_ ? 0.0f : Time::deltaTime();
    int frame = Time::frameCount();
    size_t keep = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        AudioSource* s = active_[i].get();
        // A source that no longer exists is left out of the compacted list.
        if (!s) continue;
        if (!s->Advance(dt, frame)) {
            s->tracked_ = false;
            continue;
        }
        active_[keep++] = active_[i];
    }
    active_.resize(keep);
}

void AudioSystem::Note(AudioCallKind kind, const AudioSource& s, const AudioClip* clip, float volume) {
    AudioRecord* r = backend_->record();
    if (!r) return;
    AudioCall c;
    c.kind = kind;
    c.clip = clip ? clip->name : std::string();
    c.source = s.gameObject().name;
    // The record needs a non-const reference to the source, though nothing is changed through it
    // here.
    c.sourceRef = Ref<AudioSource>(const_cast<AudioSource&>(s));
    c.loop = s.loop;
    c.mute = s.mute;
    c.volume = volume;
    c.pitch = s.pitch;
    c.unscaledTime = Time::unscaledTime();
    c.time = Time::time();
    c.frame = Time::frameCount();
    r->Add(std::move(c));
}

}  // namespace engine
