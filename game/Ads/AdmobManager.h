#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace kit::ads {
class FullScreenAd;
struct AdValue;
}
class AdmobBannerLoader;

// The interstitial placements; each has its own ad, unit id and switch.
enum class InterPlacementID { Inter_Open = 0, Inter_Item = 1, Inter_NextLevel = 2, Inter_Home = 3 };

// "Inter_Open", ... (as the ad log lines name a placement).
const char* ToString(InterPlacementID placement);

// The ad-network layer on the "Services" object: one interstitial per
// placement, one rewarded ad, the app-open ad and the collapsible banner.
// It starts once the remote configuration has been fetched (unless
// off_all_ads is on); until then nothing is loaded, interstitial requests
// return at once and rewarded requests are never ready.
class AdmobManager : public engine::Component {
public:
    static inline engine::Ref<AdmobManager> Instance;

    engine::Ref<AdmobBannerLoader> _bannerCollapsible;
    std::string RewardedAdUnitId = "sim/rewarded";

    std::map<InterPlacementID, std::shared_ptr<kit::ads::FullScreenAd>> interAds;
    std::map<InterPlacementID, std::string> interIds;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // On RemoteConfigControl::OnFetchDone: start, take the unit ids, load.
    void OnRemoteConfigReady();
    void Init();
    bool isInitialized() const { return _isInitialized; }

    // True when an interstitial of the placement is loaded and can be shown now.
    virtual bool IsCanShowInterstitial(InterPlacementID placement);
    // Shows the placement's interstitial directly. `callback` (may be empty)
    // runs exactly once: when the ad closes or fails to open, or at once,
    // inside the call, when none can be shown.
    virtual void ShowInterstitial(InterPlacementID placement, std::function<void()> callback);
    // `callBack` runs only when the user earns the reward of a shown ad.
    virtual void ShowRewarded(std::function<void()> callBack);
    void LoadInterstitial(InterPlacementID placement);
    void LoadRewarded();
    bool HasRewarded() const { return static_cast<bool>(_rewardedAd); }

    // The collapsible banner: switched on and off by scene bindings.
    void ShowBanner();
    void HideBanner();
    void ReloadBanner();
    bool CanShowBanner() const;
    bool isBannerShowing() const { return _isBannerShowing; }
    bool isCollapsibleShow() const { return _isCollapsibleShow; }

    // Revenue of a paid impression to analytics and attribution; adType "inter" or "reward".
    static void HandleAdPaidCallback(const kit::ads::AdValue& adValue, const std::string& adUnitId,
                                     const std::string& adType);

    static void Reflect(engine::TypeInfo<AdmobManager>& t);

protected:
    // Runs the pending interstitial callback once and forgets it.
    void RunInterstitialCallback();

    // The one pending interstitial callback; a new request replaces it.
    std::function<void()> _callBackCloseInters;

private:
    void AttachInterstitialEvents(kit::ads::FullScreenAd& ad, InterPlacementID placement);
    void AttachRewardedEvents(kit::ads::FullScreenAd& ad);
    void OnBannerLoaded();
    void OnBannerFailed();
    engine::Routine BannerRefreshRoutine();
    engine::Routine BannerLifetimeRoutine();

    bool _isBannerShowing = false;
    bool _isCollapsibleShow = false;
    bool _isInitialized = false;
    std::shared_ptr<kit::ads::FullScreenAd> _rewardedAd;
};
