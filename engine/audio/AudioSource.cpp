/*
 * Drives one main voice and a list of one-shots per source, all sharing a single paused flag.
 * Starting a voice hands it to the backend and puts the source on the AudioSystem's active list;
 * from then on the system calls Advance once a frame, which moves positions, ends finished voices
 * and forwards changed settings. The public calls also leave a note in the backend's record. The
 * listener functions at the end just pass through to the AudioSystem.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The settings a voice should have now, from the source's current fields and the voice's own
// scale. A one-shot never loops, even on a looping source.
VoiceParams AudioSource::ParamsFor(const Voice& v, bool oneShot) const {
    VoiceParams p;
    p.volume = volume * v.scale;
    p.pitch = pitch;
    p.mute = mute;
    p.loop = oneShot ? false : loop;
    return p;
}

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& c, float scale, float at, bool oneShot) {
    AudioSystem& sys = AudioSystem::Get();
    Voice v;
    v.clip = c;
    v.scale = scale;
    v.position = at;
    // Advance skips a voice in the frame it started, so a sound begun before that frame's advance
    // does not lose time it never played.
    v.startFrame = Time::frameCount();
    // Kept as the last settings the backend knows; Advance compares against it to send changes
    // only.
    v.sent = ParamsFor(v, oneShot);
    VoiceStart start;
    start.clip = c;
    start.params = v.sent;
    start.startTime = at;
    start.oneShot = oneShot;
    v.id = sys.backend().Play(start);
    sys.Track(*this);
    return v;
}

// Stops every voice without leaving a note, so callers decide whether a Stop is recorded.
void AudioSource::Silence() {
    if (!main_ && shots_.empty()) return;
    AudioBackend& b = AudioSystem::Get().backend();
    if (main_) b.Stop(main_->id);
    for (auto& s : shots_) b.Stop(s.id);
    main_.reset();
    shots_.clear();
    paused_ = false;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(Format("AudioSource.{0} on \"{1}\": the source or its object is disabled", what, DebugName()));
    return false;
}

void AudioSource::Play() {
    if (!clip || !CanPlay("Play")) return;
    AudioBackend& b = AudioSystem::Get().backend();
    if (main_) b.Stop(main_->id);
    // The paused flag covers the whole source, so clearing it for the new clip means the held
    // one-shots have to resume as well.
    if (paused_) {
        for (auto& s : shots_) b.Resume(s.id);
        paused_ = false;
    }
    main_ = StartVoice(clip, 1.0f, 0.0f, false);
    AudioSystem::Get().Note(AudioCallKind::Play, *this, clip.get(), volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) {
        Log::Warning(Format("AudioSource.PlayOneShot on \"{0}\" without a clip", DebugName()));
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    shots_.push_back(StartVoice(c, volumeScale, 0.0f, true));
    // A one-shot added to a paused source must be held too, or it would sound while its position
    // stands still.
    if (paused_) AudioSystem::Get().backend().Pause(shots_.back().id);
    AudioSystem::Get().Note(AudioCallKind::PlayOneShot, *this, c.get(), volume * volumeScale);
}

void AudioSource::Stop() {
    Silence();
    AudioSystem::Get().Note(AudioCallKind::Stop, *this, clip.get(), volume);
}

void AudioSource::Pause() {
    // Pausing a source with nothing playing leaves it unpaused, though the call is still recorded.
    if (!paused_ && (main_ || !shots_.empty())) {
        AudioBackend& b = AudioSystem::Get().backend();
        if (main_) b.Pause(main_->id);
        for (auto& s : shots_) b.Pause(s.id);
        paused_ = true;
    }
    AudioSystem::Get().Note(AudioCallKind::Pause, *this, clip.get(), volume);
}

void AudioSource::UnPause() {
    if (paused_) {
        AudioBackend& b = AudioSystem::Get().backend();
        if (main_) b.Resume(main_->id);
        for (auto& s : shots_) b.Resume(s.id);
        paused_ = false;
    }
    AudioSystem::Get().Note(AudioCallKind::UnPause, *this, clip.get(), volume);
}

bool AudioSource::isPlaying() const { return !paused_ && (main_ || !shots_.empty()); }

float AudioSource::time() const { return main_ ? main_->position : 0.0f; }

// The backend has no seek, so the voice is stopped and a new one started at the clamped position:
// 5 s in a 3 s clip gives 3 s. Without a main voice the call does nothing, and no Play is
// recorded.
void AudioSource::SetTime(float seconds) {
    if (!main_) return;
    float len = main_->clip->length;
    float t = seconds < 0.0f ? 0.0f : (seconds > len ? len : seconds);
    AudioBackend& b = AudioSystem::Get().backend();
    b.Stop(main_->id);
    auto c = main_->clip;
    main_ = StartVoice(c, 1.0f, t, false);
    if (paused_) b.Pause(main_->id);
}

// Returns false once no voice is left, which tells the AudioSystem to drop the source.
bool AudioSource::Advance(float dt, int frame) {
    AudioBackend& b = AudioSystem::Get().backend();
    // Position is clip time, so pitch scales it: 0.02 s at pitch 2 moves 0.04 s. A pitch of zero
    // or less holds the position still.
    float step = paused_ ? 0.0f : dt * (pitch > 0.0f ? pitch : 0.0f);
    if (main_) {
        Voice& v = *main_;
        if (v.startFrame != frame) v.position += step;
        float len = v.clip->length;
        // A looping clip of length 0 is kept alive here, because the wrap below would divide by
        // zero.
        if (v.position >= len && !(loop && len <= 0.0f)) {
            if (loop) {
                // The overshoot is carried into the next round: 1.3 s in a 1 s loop continues at
                // 0.3 s.
                v.position = std::fmod(v.position, len);
            } else {
                b.Stop(v.id);
                main_.reset();
            }
        }
        if (main_) {
            VoiceParams p = ParamsFor(v, false);
            if (p.volume != v.sent.volume || p.pitch != v.sent.pitch || p.mute != v.sent.mute || p.loop != v.sent.loop) {
                v.sent = p;
                b.SetParams(v.id, p);
            }
        }
    }
    // Surviving one-shots are moved down over the finished ones, which keeps their order without
    // erasing from the middle.
    size_t keep = 0;
    for (size_t i = 0; i < shots_.size(); ++i) {
        Voice& v = shots_[i];
        if (v.startFrame != frame) v.position += step;
        if (v.position >= v.clip->length) {
            b.Stop(v.id);
            continue;
        }
        VoiceParams p = ParamsFor(v, true);
        if (p.volume != v.sent.volume || p.pitch != v.sent.pitch || p.mute != v.sent.mute) {
            v.sent = p;
            b.SetParams(v.id, p);
        }
        if (keep != i) shots_[keep] = std::move(v);
        ++keep;
    }
    shots_.resize(keep);
    // Once everything has ended the pause is forgotten, so a later one-shot is not born paused.
    if (!main_ && shots_.empty()) paused_ = false;
    return main_ || !shots_.empty();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Unlike Stop, a disable is recorded only when it really cut something off.
    if (main_ || !shots_.empty()) {
        Silence();
        AudioSystem::Get().Note(AudioCallKind::Stop, *this, clip.get(), volume);
    }
}

void AudioSource::OnDestroy() { Silence(); }

void AudioSource::Reflect(TypeInfo<AudioSource>& t) {
    t.Base<Component>();
    t.Field("clip", &AudioSource::clip);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

ENGINE_REGISTER_TYPE(AudioSource, "AudioSource")

// ------------------------------------------------------------ listener ---

float AudioListener::volume() { return AudioSystem::Get().masterVolume(); }
void AudioListener::SetVolume(float v) { AudioSystem::Get().SetMasterVolume(v); }
bool AudioListener::pause() { return AudioSystem::Get().masterPaused(); }
void AudioListener::SetPause(bool p) { AudioSystem::Get().SetMasterPaused(p); }

void AudioListener::Reflect(TypeInfo<AudioListener>& t) { t.Base<Component>(); }

ENGINE_REGISTER_TYPE(AudioListener, "AudioListener")

}  // namespace engine
