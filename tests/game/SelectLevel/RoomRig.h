#pragma once
// What the room and item scenes need around them in the tests: the boot
// services (ads with a held ad layer, sound, vibration, the level list) and
// small level lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Ads/AdmobManager.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/GameCore/LevelManager.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace roomtest {

// An ad layer whose ads are always loaded and stay on screen until the test
// ends them.
class HeldAds : public AdmobManager {
public:
    std::vector<InterPlacementID> shown;
    int rewardedShown = 0;

    void ShowInterstitial(InterPlacementID placement, std::function<void()> callback) override {
        shown.push_back(placement);
        _callBackCloseInters = std::move(callback);
    }
    void ShowRewarded(std::function<void()> callBack) override {
        ++rewardedShown;
        reward_ = std::move(callBack);
    }
    void CloseInterstitial() { RunInterstitialCallback(); }
    // The player watched to the end (the reward comes as the ad reports it).
    void EarnReward() {
        auto cb = std::exchange(reward_, nullptr);
        if (cb) cb();
    }
    // The player left before the reward.
    void LeaveRewarded() { reward_ = nullptr; }
    bool rewardedOpen() const { return static_cast<bool>(reward_); }

private:
    std::function<void()> reward_;
};

inline std::shared_ptr<LevelData> Level(const std::string& scene, const std::vector<std::string>& ids) {
    auto l = std::make_shared<LevelData>();
    l->sceneName = scene;
    for (const auto& id : ids) {
        auto i = std::make_shared<ItemData>();
        i->id = id;
        l->items.push_back(i);
    }
    return l;
}

struct Services {
    HeldAds* ads = nullptr;           // null: the kit's own layer (no ad ever loads)
    FeedbackServices feedback;
    LevelManager* levels = nullptr;
};

// The boot scene's services, all surviving scene loads. The click clip is "click".
inline Services BootServices(engine::testing::Harness& h, std::vector<std::shared_ptr<LevelData>> levels,
                             bool heldAds = true) {
    Services s;
    engine::Scene& boot = h.NewScene("Boot");
    Bootstrapper3rd::Execute();
    if (heldAds)
        s.ads = &engine::World::Current().persistentScene().CreateObject("HeldAds").AddComponent<HeldAds>();
    boot.BeginLoad();
    s.feedback = BuildFeedbackServices(boot);
    s.feedback.sound->clickSFX = engine::AudioClip::Make("click", 0.1f);
    s.levels = &boot.CreateObject("LevelManager").AddComponent<LevelManager>();
    s.levels->allLevels = std::move(levels);
    boot.EndLoad();
    h.StepFrame();
    return s;
}

}  // namespace roomtest
