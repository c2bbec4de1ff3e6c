/*
 * Plays clips on SDL_mixer channels through one device that the backends share by counting users.
 * Play converts the clip or finds it in the cache, picks a free channel, sets its volume, starts
 * it and records the voice. Channels are reused, so channelOwner_ says which voice a channel now
 * belongs to, and the control methods check it before they touch the mixer. Finished voices are
 * not reported by a callback; they are dropped when Play or playingVoices next calls Reap.
 */
#include "engine/backend/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// The one mixer device of the process, shared by every backend.
struct MixerDevice {
    int users = 0;
    bool warned = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};
MixerDevice& Device() {
    static MixerDevice d;
    return d;
}

bool AcquireDevice() {
    MixerDevice& d = Device();
    if (d.users > 0) {
        ++d.users;
        return true;
    }
    const char* why = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        // Balances the successful init above, since opening the device failed after it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (why) {
        if (!d.warned) Log::Warning(Format("Audio: no sound device ({0}); the game runs silent", why));
        d.warned = true;
        // The user count stays 0, so the next backend tries to open the device again.
        return false;
    }
    Mix_QuerySpec(&d.frequency, &d.format, &d.channels);
    Mix_AllocateChannels(32);
    d.users = 1;
    return true;
}

void ReleaseDevice() {
    MixerDevice& d = Device();
    // Only the last user gets past this line and closes the device.
    if (d.users <= 0 || --d.users > 0) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

// The chunk points into bytes without owning them, so bytes must neither move nor be freed while
// the chunk exists. The destructor body runs before the members are destroyed, which gives that
// order.
struct MixerAudioBackend::Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    size_t frameBytes = 4;
    ~Converted() {
        if (chunk) Mix_FreeChunk(chunk);   // halts any channel still playing it
    }
};

MixerAudioBackend::MixerAudioBackend() { open_ = AcquireDevice(); }

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Views point into the converted bytes, so they are freed before the maps let go of those
    // bytes, and all chunks go before this backend gives up the device.
    for (auto& [id, v] : voices_)
        if (v.view) Mix_FreeChunk(v.view);
    voices_.clear();
    chunks_.clear();
    ReleaseDevice();
}

std::shared_ptr<MixerAudioBackend::Converted> MixerAudioBackend::Convert(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->pcm.empty() || clip->channels <= 0 || clip->channels > 8 || clip->frequency <= 0)
        return nullptr;
    auto it = chunks_.find(clip.get());
    // The key is a bare address, which a new clip may reuse after the old one dies; comparing the
    // locked weak pointer tells them apart. The stored result may be null, for a clip that failed
    // before.
    if (it != chunks_.end() && it->second.first.lock() == clip) return it->second.second;
    // Dead clips are swept only on a cache miss. A voice still playing one keeps the data through
    // its own shared pointer.
    std::erase_if(chunks_, [](const auto& kv) { return kv.second.first.expired(); });

    const MixerDevice& d = Device();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->frequency, d.format,
                          static_cast<Uint8>(d.channels), d.frequency) < 0) {
        Log::Warning(Format("Audio: clip {0} cannot be played ({1})", clip->name, SDL_GetError()));
        // Caching the failure keeps later plays of this clip from converting and warning again.
        chunks_[clip.get()] = {clip, nullptr};
        return nullptr;
    }
    const size_t len = clip->pcm.size() * sizeof(int16_t);
    // SDL holds buffer lengths in an int, so the largest size reached during conversion must fit
    // one.
    if (len * static_cast<size_t>(std::max(1, cvt.len_mult)) > static_cast<size_t>(INT_MAX)) {
        Log::Warning(Format("Audio: clip {0} is too long to play", clip->name));
        chunks_[clip.get()] = {clip, nullptr};
        return nullptr;
    }
    auto c = std::make_shared<Converted>();
    // SDL_ConvertAudio works in place and may need len_mult times the input as working room.
    c->bytes.resize(len * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c->bytes.data(), clip->pcm.data(), len);
    size_t outLen = len;
    if (cvt.needed) {
        cvt.buf = c->bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning(Format("Audio: clip {0} cannot be played ({1})", clip->name, SDL_GetError()));
            chunks_[clip.get()] = {clip, nullptr};
            return nullptr;
        }
        outLen = static_cast<size_t>(cvt.len_cvt);
    }
    // Cut to the real length before the chunk takes the pointer and size.
    c->bytes.resize(outLen);
    // One sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
    c->frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(d.format) / 8 * d.channels);
    if (c->frameBytes == 0) c->frameBytes = 4;
    c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
    if (!c->chunk) return nullptr;
    chunks_[clip.get()] = {clip, c};
    return c;
}

// False once a later voice has taken the channel. Ids start at 1, so an owner of 0 means the
// channel is free.
bool MixerAudioBackend::Owns(VoiceId id, const Voice& v) const {
    return v.channel >= 0 && static_cast<size_t>(v.channel) < channelOwner_.size() &&
           channelOwner_[static_cast<size_t>(v.channel)] == id;
}

void MixerAudioBackend::Forget(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Clears the slot only if it is still this voice's, so a newer owner is kept.
    if (Owns(id, it->second)) channelOwner_[static_cast<size_t>(it->second.channel)] = 0;
    if (it->second.view) Mix_FreeChunk(it->second.view);
    voices_.erase(it);
}

void MixerAudioBackend::Reap() {
    // Ids are collected first because Forget erases from the map being walked. Mix_Playing also
    // reports paused channels, so paused voices stay.
    std::vector<VoiceId> done;
    for (auto& [id, v] : voices_)
        if (!Owns(id, v) || !Mix_Playing(v.channel)) done.push_back(id);
    for (VoiceId id : done) Forget(id);
}

void MixerAudioBackend::Apply(const Voice& v) {
    float vol = v.params.mute ? 0.0f : std::clamp(v.params.volume * master_, 0.0f, 1.0f);
    // Volume 0.5 under a master of 0.5 gives 0.25 * 128 = 32.
    Mix_Volume(v.channel, static_cast<int>(std::lround(vol * MIX_MAX_VOLUME)));
}

// Returns a new id even when nothing can be heard; the other methods ignore ids that have no
// voice.
VoiceId MixerAudioBackend::Play(const VoiceStart& start) {
    const VoiceId id = ++next_;
    if (!open_) return id;
    Reap();
    std::shared_ptr<Converted> data = Convert(start.clip);
    if (!data) return id;   // a clip without samples plays silently

    Mix_Chunk* chunk = data->chunk;
    Mix_Chunk* view = nullptr;
    // A loop ignores startTime, since looping a view would repeat only the clip's tail.
    if (start.startTime > 0.0f && !start.params.loop) {
        const size_t frame = static_cast<size_t>(static_cast<double>(start.startTime) * Device().frequency);
        // Counting in whole frames keeps samples and channels aligned: 0.5 s at 44100 Hz with
        // 4-byte frames is 22050 * 4 = 88200 bytes.
        const size_t offset = frame * data->frameBytes;
        if (offset >= data->bytes.size()) return id;
        view = Mix_QuickLoad_RAW(data->bytes.data() + offset, static_cast<Uint32>(data->bytes.size() - offset));
        if (!view) return id;
        chunk = view;
    }
    // A free channel gets its volume before it starts, so no sample plays too loud.
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0) {
        // Passing -1 only asks for the current count, so this doubles it, from 32 to 64 the first
        // time.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        ch = Mix_GroupAvailable(-1);
    }
    Voice v{ch, data, view, start.params, false};
    if (ch >= 0) {
        Apply(v);
        ch = Mix_PlayChannel(ch, chunk, start.params.loop ? -1 : 0);
    }
    if (ch < 0) {
        if (view) Mix_FreeChunk(view);
        return id;
    }
    if (static_cast<size_t>(ch) >= channelOwner_.size()) channelOwner_.resize(static_cast<size_t>(ch) + 1, 0);
    // Must come before the new owner is written, because Forget zeroes the slot of the voice it
    // drops.
    if (VoiceId old = channelOwner_[static_cast<size_t>(ch)]) Forget(old);
    channelOwner_[static_cast<size_t>(ch)] = id;
    // The voice's own paused flag stays false, so lifting the master pause starts it.
    if (masterPaused_) Mix_Pause(ch);
    voices_[id] = v;
    return id;
}

void MixerAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Without the ownership check, stopping an old id could cut off a newer sound on the same
    // channel.
    if (Owns(id, it->second)) Mix_HaltChannel(it->second.channel);
    Forget(id);
}

void MixerAudioBackend::Pause(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !Owns(id, it->second)) return;
    it->second.paused = true;
    Mix_Pause(it->second.channel);
}

void MixerAudioBackend::Resume(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !Owns(id, it->second)) return;
    it->second.paused = false;
    // Under a master pause only the flag changes, and SetMasterPause(false) resumes the channel
    // later.
    if (!masterPaused_) Mix_Resume(it->second.channel);
}

void MixerAudioBackend::SetParams(VoiceId id, const VoiceParams& p) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !Owns(id, it->second)) return;
    // Loop and pitch stay as the voice started: the mixer cannot change them.
    it->second.params.volume = p.volume;
    it->second.params.mute = p.mute;
    Apply(it->second);
}

void MixerAudioBackend::SetMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
    for (auto& [id, voice] : voices_)
        if (Owns(id, voice)) Apply(voice);
}

void MixerAudioBackend::SetMasterPause(bool paused) {
    // Kept even without a device. Voices paused one by one stay paused when the master pause ends.
    masterPaused_ = paused;
    if (!open_) return;
    for (auto& [id, v] : voices_) {
        if (!Owns(id, v)) continue;
        if (paused) Mix_Pause(v.channel);
        else if (!v.paused) Mix_Resume(v.channel);
    }
}

int MixerAudioBackend::playingVoices() {
    if (!open_) return 0;
    Reap();
    return static_cast<int>(voices_.size());
}

}  // namespace engine::sdl
