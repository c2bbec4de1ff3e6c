/*
 * Plays one clip of a list at a time and fires its events as game time passes. Play selects a clip
 * and rewinds it, Update moves the time forward, hands the span just covered to ForEachEventIn,
 * and then wraps or stops. Play and Stop both bump a generation counter, by which Update notices
 * that an event receiver changed the playback under it.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

const AnimationClip* Animation::GetClip(const std::string& clipName) const {
    for (auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

void Animation::AddClip(AnimationClip c) {
    for (auto& existing : clips)
        if (existing.name == c.name) {
            // Replaced in place, so the index in playing_ still means the clip of this name.
            existing = std::move(c);
            return;
        }
    clips.push_back(std::move(c));
}

bool Animation::Play() {
    if (clips.empty()) {
        Log::Warning(Format("Animation.Play on \"{0}\": no clips", DebugName()));
        return false;
    }
    return Play(clip.empty() ? clips.front().name : clip);
}

bool Animation::Play(const std::string& clipName) {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) {
            playing_ = static_cast<int>(i);
            time_ = 0.0;
            fromStart_ = true;
            startedFrame_ = Time::frameCount();
            ++generation_;
            return true;
        }
    Log::Warning(Format("Animation.Play on \"{0}\": no clip \"{1}\"", DebugName(), clipName));
    return false;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0;
    ++generation_;
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playing_ >= 0 && clips[static_cast<size_t>(playing_)].name == clipName;
}

const std::string& Animation::playingClip() const {
    static const std::string none;
    return playing_ >= 0 ? clips[static_cast<size_t>(playing_)].name : none;
}

void Animation::Update() {
    // A clip begins to run in the frame after Play, so its first step is not cut short or counted
    // twice.
    if (playing_ < 0 || startedFrame_ == Time::frameCount()) return;
    // A copy: event receivers may edit the clip list.
    AnimationClip c = clips[static_cast<size_t>(playing_)];
    auto life = this->life();
    const uint64_t gen = generation_;
    double prev = time_;
    time_ += Time::deltaTime();
    bool fromStart = fromStart_;
    fromStart_ = false;
    detail::ForEachEventIn(c.events, c.length, c.loop, prev, time_, fromStart, [&](const AnimationEvent& e) {
        detail::DeliverAnimationEvent(gameObject(), e, c.name, nullptr, this);
        return life->alive && generation_ == gen;
    });
    // life is tested first, because generation_ is a member and may be gone with the component.
    if (!life->alive || generation_ != gen) return;
    if (time_ >= c.length) {
        // The overshoot carries into the next lap: length 1.0 and time 2.3 leave 0.3. A looping
        // clip of length 0 is not wrapped, since fmod by zero gives NaN.
        if (c.loop && c.length > 0.0f) time_ = std::fmod(time_, static_cast<double>(c.length));
        else if (!c.loop) Stop();
    }
}

void Animation::OnEnable() {
    if (playAutomatically && !clips.empty()) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Reflect(TypeInfo<Animation>& t) {
    t.Base<Component>();
    t.Field("clips", &Animation::clips);
    t.Field("clip", &Animation::clip);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Method("Stop", &Animation::Stop);
}

ENGINE_REGISTER_TYPE(Animation, "Animation")

}  // namespace engine
