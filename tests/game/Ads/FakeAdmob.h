#pragma once
// A stand-in for the ad-network layer's two interstitial operations: an ad
// of any placement becomes showable at a set real time; a shown ad stays
// open until the test closes it.
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "game/Ads/AdmobManager.h"

class FakeAdmob : public AdmobManager {
public:
    float availableAt = std::numeric_limits<float>::infinity();   // unscaled seconds
    std::vector<InterPlacementID> asked, shown;
    std::vector<float> shownAt;

    bool IsCanShowInterstitial(InterPlacementID placement) override {
        asked.push_back(placement);
        return !open_ && engine::Time::unscaledTime() + 1e-4f >= availableAt;
    }
    void ShowInterstitial(InterPlacementID placement, std::function<void()> callback) override {
        shown.push_back(placement);
        shownAt.push_back(engine::Time::unscaledTime());
        _callBackCloseInters = std::move(callback);
        open_ = true;
    }
    bool isOpen() const { return open_; }
    void Close() {
        open_ = false;
        availableAt = std::numeric_limits<float>::infinity();
        RunInterstitialCallback();
    }

    // On an object of its own that outlives scene loads; it takes
    // AdmobManager::Instance as it wakes.
    static FakeAdmob& Install() {
        return engine::World::Current().persistentScene().CreateObject("FakeAdmob").AddComponent<FakeAdmob>();
    }

private:
    bool open_ = false;
};
