/*
 * Plays a clip as a clock only: Update adds unscaled time, scaled by the playback speed, until the
 * clip's length is reached, then wraps or stops and raises the end event. Play, Pause and Stop
 * switch the flags that Update checks, and only Stop among them rewinds.
 */
#include "engine/anim/VideoPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Make(std::string name, float seconds) {
    auto c = std::make_shared<VideoClip>();
    c->name = std::move(name);
    c->length = seconds > 0.0f ? seconds : 0.0f;
    return c;
}

void VideoClip::Reflect(TypeInfo<VideoClip>& t) {
    t.Field<std::string>("name", &VideoClip::name);
    t.Field("length", &VideoClip::length);
    t.Field("url", &VideoClip::url);
}

void VideoPlayer::Play() {
    if (!clip) {
        Log::Warning(Format("VideoPlayer.Play on \"{0}\": no clip", DebugName()));
        return;
    }
    // A second Play while playing raises no event, but resuming from a pause raises started again.
    if (playing_) return;
    playing_ = true;
    paused_ = false;
    startedFrame_ = Time::frameCount();
    started.Invoke(*this);
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    double len = length();
    time_ = seconds < 0.0 ? 0.0 : (seconds > len ? len : seconds);
}

void VideoPlayer::Update() {
    if (!playing_ || startedFrame_ == Time::frameCount()) return;
    time_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed;
    double len = length();
    // Float steps summing to the length land a hair short of it.
    if (time_ + 1e-6 < len) return;
    // At length 10, a time of 10.3 wraps to 0.3. A time just short of the length would pass
    // through fmod unchanged and end the clip again next frame, so it is set to 0. Several laps in
    // one frame raise a single event.
    if (isLooping) {
        time_ = len > 0.0 ? std::fmod(time_, len) : 0.0;
        if (len - time_ < 1e-6) time_ = 0.0;
    } else {
        playing_ = false;
        time_ = 0.0;
    }
    // Raised last, with the state settled, so a handler can call Play to start again.
    loopPointReached.Invoke(*this);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Reflect(TypeInfo<VideoPlayer>& t) {
    t.Base<Component>();
    t.Field("clip", &VideoPlayer::clip);
    t.Field("playOnAwake", &VideoPlayer::playOnAwake);
    t.Field("isLooping", &VideoPlayer::isLooping);
    t.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Pause", &VideoPlayer::Pause);
    t.Method("Stop", &VideoPlayer::Stop);
}

ENGINE_REGISTER_TYPE(VideoClip, "VideoClip")
ENGINE_REGISTER_TYPE(VideoPlayer, "VideoPlayer")

}  // namespace engine
