#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Ads/AdmobManager.h"

// The ad facade the game calls, on the "Services" object. Remote switches
// and pacing are not read yet: a request that reaches the ad-network layer
// ends there, and no ad is ever loaded.
class AdsManager : public engine::Component {
public:
    static inline engine::Ref<AdsManager> Instance;

    // Interstitials and rewarded ads are taken from the ad-network layer.
    bool _isUseAdmobIntersBackFill = false;
    bool _isUseAdmobRewardBackFill = false;

    // Finished tools still to go before the next Inter_Item interstitial.
    int32_t CompleteToolToShowInter = kDefaultCompleteToolShowInter;

    void Awake() override;
    void Start() override;

    // `actionDone` (may be empty) runs exactly once: at once when no ad can
    // be shown, or when the shown ad closes or fails to open.
    void ShowInterstitial(InterPlacementID placementId, std::function<void()> actionDone, const std::string& placement,
                          bool ignoreCapping);
    // `callBack` runs only on an earned reward; never when no ad is ready.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    // One tool step finished: every few calls request the Inter_Item interstitial.
    void OnCompleteTool();

    static void Reflect(engine::TypeInfo<AdsManager>& t);

    // Finished tools between two Inter_Item interstitials until the remote
    // configuration says otherwise.
    static constexpr int32_t kDefaultCompleteToolShowInter = 2;

private:
    // Unscaled time the pacing interval counts from; -999 so the first request is never paced.
    float _timeCloseAds = -999.0f;
    std::string _intersPlacement, _rewardPlacement;
};
