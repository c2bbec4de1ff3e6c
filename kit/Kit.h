#pragma once
// The simulated phone services of one world: the remote configuration
// service, the analytics client, the mobile ads network, revenue attribution
// and user consent. Nothing here reaches a network; tests script each service
// through Kit::Get(). Every completion and ad event is delivered on the main
// thread in a later frame, as a phone SDK would.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "kit/Analytics.h"
#include "kit/Attribution.h"
#include "kit/Consent.h"
#include "kit/MobileAds.h"
#include "kit/RemoteConfig.h"

namespace kit {

class Kit : public engine::System {
public:
    Kit();
    static Kit& Get() { return engine::World::Current().GetSystem<Kit>(); }

    // Runs `fn` after `frames` frames (at least 1: never inside the caller's frame step).
    void Post(std::function<void()> fn, int frames = 1);
    // Runs `fn` once `seconds` of real time have passed.
    void PostAfterRealtime(std::function<void()> fn, float seconds);
    size_t pending() const { return queue_.size(); }

    void AfterRoutines() override;

    RemoteConfig remoteConfig;
    Analytics analytics;
    ads::MobileAds ads;
    Attribution attribution;
    Consent consent;

private:
    struct Item {
        std::function<void()> fn;
        int frame = 0;         // runs on or after this frame
        double realtime = 0;   // and once the unscaled time reaches this
        uint64_t seq = 0;
    };
    std::vector<Item> queue_;
    uint64_t seq_ = 0;
};

}  // namespace kit
