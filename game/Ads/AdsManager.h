#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads/AdmobManager.h"

// The ad facade the game calls, on the "Services" object: per-placement and
// global remote switches, a pacing interval from the end of the last ad
// request, the finished-tool counter, rewarded requests, a fake interstitial
// panel and the app's pauses.
class AdsManager : public engine::Component {
public:
    static inline engine::Ref<AdsManager> Instance;
    // Never raised; kept for the scene bindings that listen to it.
    static inline engine::Event<bool> OnPrepareShowLoopIntersAds;

    // Which ad kinds the facade serves (flags).
    enum TypeAds : int32_t { None = 0, Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };

    // ---- settings (scene data)
    int32_t _typeAds = None;
    // Interstitials and rewarded ads are taken from the ad-network layer.
    bool _isUseAdmobIntersBackFill = false;
    bool _isUseAdmobRewardBackFill = false;
    // Show the fake interstitial panel when interstitials are not taken from the network.
    bool _isShowMRECWhenIntersFailed = false;
    // The fake panel may be shown.
    bool _isMrecLoaded = false;
    engine::Ref<engine::RectTransform> _panelIntersFake;
    engine::Ref<engine::GameObject> _btnCloseMrecFake;
    float _timeDelayShowBtnCloseIntersFake = 5.0f;

    // ---- state
    // Finished tools still to go before the next Inter_Item interstitial.
    int32_t CompleteToolToShowInter = kDefaultCompleteToolShowInter;
    engine::DateTime TimeCloseAOA;    // universal time of the last app-open close
    bool _isBannerShowing = false;
    bool IsMrecShow = false;
    std::function<void()> onCloseInterFake;

    void Awake() override;
    void Start() override;

    // `actionDone` (may be empty) runs exactly once: at once when a gate is
    // closed or no ad can be shown, or when the shown ad closes or fails to open.
    void ShowInterstitial(InterPlacementID placementId, std::function<void()> actionDone, const std::string& placement,
                          bool ignoreCapping);
    // `callBack` runs only on an earned reward; never when no ad is ready.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    // One tool step finished: every Complete_Tool_Show_Inter calls request Inter_Item.
    void OnCompleteTool();
    // On RemoteConfigControl::OnFetchDone, until the first call.
    void OnFetchDone();

    // The fake interstitial panel (nothing unless _isMrecLoaded).
    void ShowIntersFake(std::function<void()> onClose, std::function<void()> onStart);
    void CloseIntersFake_OnClick();

    // The app goes to the background (true) or comes back (false).
    void OnApplicationPause(bool paused);
    // Seconds since the last app-open close, as last measured by the return-to-game check.
    double lastAOAGapSeconds() const { return _lastAOAGap; }

    void ShowMessage(const std::string& msg);
    bool CheckInternet() const;

    int CountOpenGame() const;
    void SetCountOpenGame(int v);
    float timeCloseAds() const { return _timeCloseAds; }
    bool isCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
    const std::string& intersPlacement() const { return _intersPlacement; }
    const std::string& rewardPlacement() const { return _rewardPlacement; }

    // Members kept for scene bindings; they do nothing beyond what is said.
    void HideBanner() { _isBannerShowing = false; }
    void LoadBanner();
    bool HasIntertial() const { return true; }
    bool ShowAOAPause(bool isFirstShow);
    void ShowAOA(bool) {}
    std::string MrecAdUnitId() const;
    void ShowBanner() {}
    void Init() {}
    void InitializeInterstitialAds() {}
    void InitializeBannerAds() {}
    void ShowAppOpen() {}
    void TryToReInit() {}
    void LoadRewardedAd() {}
    void LoadAOA();
    void InitializeAppOpen();

    static void Reflect(engine::TypeInfo<AdsManager>& t);

    // Finished tools between two Inter_Item interstitials until the remote
    // configuration says otherwise.
    static constexpr int32_t kDefaultCompleteToolShowInter = 2;

private:
    engine::Routine FakePanelRoutine();
    engine::Routine FakePanelTimerRoutine();

    // Unscaled time the pacing interval counts from; -999 so the first request is never paced.
    float _timeCloseAds = -999.0f;
    std::string _intersPlacement, _rewardPlacement;
    bool _isCanShowAOAWhenBackToGame = false;
    engine::DateTime _timeStartPause;
    double _lastAOAGap = 0;
};
