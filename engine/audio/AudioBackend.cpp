/*
 * Answers queries over the recorded source calls and keeps the silent backend's list of live
 * voices. Each query scans the whole list in the order the calls were added and returns a count or
 * copies, so its result outlives a later Clear.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace engine {

const char* ToString(AudioCallKind k) {
    switch (k) {
        case AudioCallKind::Play: return "Play";
        case AudioCallKind::PlayOneShot: return "PlayOneShot";
        case AudioCallKind::Stop: return "Stop";
        case AudioCallKind::Pause: return "Pause";
        case AudioCallKind::UnPause: return "UnPause";
    }
    return "?";
}

int AudioRecord::Count(std::string_view clip) const {
    // Only calls that start a sound count: a Play, a Stop and a PlayOneShot of one clip give 2.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
        return c.clip == clip && (c.kind == AudioCallKind::Play || c.kind == AudioCallKind::PlayOneShot);
    }));
}

int AudioRecord::Count(std::string_view clip, AudioCallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const AudioCall& c) { return c.clip == clip && c.kind == kind; }));
}

int AudioRecord::Count(AudioCallKind kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) { return c.kind == kind; }));
}

std::vector<AudioCall> AudioRecord::Of(std::string_view clip) const {
    std::vector<AudioCall> out;
    for (auto& c : calls_)
        if (c.clip == clip) out.push_back(c);
    return out;
}

std::vector<AudioCall> AudioRecord::OnSource(std::string_view objectName) const {
    std::vector<AudioCall> out;
    for (auto& c : calls_)
        if (c.source == objectName) out.push_back(c);
    return out;
}

VoiceId HeadlessAudioBackend::Play(const VoiceStart&) {
    // Ids are pre-incremented, so the first voice is 1 and 0 is never handed out.
    live_.push_back(++next_);
    return next_;
}

void HeadlessAudioBackend::Stop(VoiceId id) {
    // An id that is unknown or already stopped is ignored, so stopping twice does no harm.
    auto it = std::find(live_.begin(), live_.end(), id);
    if (it != live_.end()) live_.erase(it);
}

}  // namespace engine
