#pragma once
// A video as the game needs one: a clip with a length, played in real
// (unscaled) time so that it runs while game time is stopped, with an event
// at its end. Headless, no pictures are decoded.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

// In data: {"length": 12.5} (and optionally "name", "url": the film the
// desktop backend may show).
class VideoClip : public Asset {
public:
    float length = 0.0f;   // seconds
    std::string url;

    static std::shared_ptr<VideoClip> Make(std::string name, float seconds);
    static void Reflect(TypeInfo<VideoClip>& t);
};

class VideoPlayer : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1.0f;

    // Raised when the end is reached: a looping player goes on from the
    // start, another one stops (isPlaying false) before the handlers run.
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&> started;

    void Play();    // from the current time (0 after Stop or the end)
    void Pause();
    void Stop();    // back to the start
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    void SetTime(double seconds);
    double length() const { return clip ? clip->length : 0.0; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<VideoPlayer>& t);

private:
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int startedFrame_ = -1;
};

}  // namespace engine
