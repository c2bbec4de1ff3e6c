#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// The interstitial placements; each has its own ad, unit id and switch.
enum class InterPlacementID { Inter_Open = 0, Inter_Item = 1, Inter_NextLevel = 2, Inter_Home = 3 };

// "Inter_Open", ... (as the ad log lines name a placement).
const char* ToString(InterPlacementID placement);

// The ad-network layer on the "Services" object. No ad network is reached
// yet, so nothing is ever loaded: interstitial requests return at once and
// rewarded requests are never ready.
class AdmobManager : public engine::Component {
public:
    static inline engine::Ref<AdmobManager> Instance;

    void Awake() override;

    // True when an interstitial of the placement is loaded and can be shown now.
    virtual bool IsCanShowInterstitial(InterPlacementID placement);
    // Shows the placement's interstitial directly. `callback` (may be empty)
    // runs exactly once: when the ad closes or fails to open, or at once,
    // inside the call, when none can be shown.
    virtual void ShowInterstitial(InterPlacementID placement, std::function<void()> callback);
    // `callBack` runs only when the user earns the reward of a shown ad.
    virtual void ShowRewarded(std::function<void()> callBack);

    static void Reflect(engine::TypeInfo<AdmobManager>& t);

protected:
    // Runs the pending interstitial callback once and forgets it.
    void RunInterstitialCallback();

    // The one pending interstitial callback; a new request replaces it.
    std::function<void()> _callBackCloseInters;
};
