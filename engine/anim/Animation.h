#pragma once
// The simple clip player: named clips with lengths, one playing at a time,
// advanced by game time in Update, their events delivered like an
// animator's. Play restarts the clip from its beginning.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;                // the default clip; empty: the first one
    bool playAutomatically = true;   // play the default clip each time the component is enabled

    // False (and a warning) when there is no such clip.
    bool Play();
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(const std::string& clipName) const;
    // The playing clip's name; empty when none plays.
    const std::string& playingClip() const;
    float time() const { return static_cast<float>(time_); }   // seconds into the playing clip

    const AnimationClip* GetClip(const std::string& clipName) const;
    void AddClip(AnimationClip c);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeInfo<Animation>& t);

private:
    int playing_ = -1;
    double time_ = 0.0;
    bool fromStart_ = true;
    int startedFrame_ = -1;
    uint64_t generation_ = 0;
};

}  // namespace engine
