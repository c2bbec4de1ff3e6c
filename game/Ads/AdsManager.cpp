/*
 * Decides whether an ad request reaches the network layer and keeps the pacing between
 * interstitials. A request passes the placement switch, the global switch and the capping interval
 * before AdmobManager gets it; a closed gate runs the caller's callback at once. _timeCloseAds is
 * the shared clock: finished interstitial requests, earned rewards and the fake panel move it, and
 * later requests are measured against it. The finished-tool counter feeds the same path.
 * OnFetchDone replaces the counter's built-in start value with the remote one.
 */
#include "game/Ads/AdsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/Network.h"
#include "engine/store/SaveStore.h"
#include "game/Ads/InterRemoteConfig.h"
#include "game/Ads/RemoteConfigControl.h"
#include "game/Analytics/AnalyticsManager.h"

void AdsManager::Awake() {
    Instance = this;
    // TypeAds values are bits, so this tests one kind among several. With Inters | Rewarded, 2 | 4
    // = 6, and 6 & 8 is 0, so nothing is logged.
    if (_typeAds & Mrec) engine::Log::Info("AOA Ads Info : MAX AOA Load");
}

void AdsManager::Start() {
    RemoteConfigControl::OnFetchDone.Add(this, &AdsManager::OnFetchDone);
    _timeCloseAds = -999.0f;
    // The count lives in the save store and rises by one per Start; a missing entry reads as 0, so
    // the first launch stores 1.
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnFetchDone() {
    const int64_t n = RemoteLong(EnumRemoteVarible::Complete_Tool_Show_Inter);
    engine::Log::Info(engine::Format("Complete Tool Request {0}", n));
    CompleteToolToShowInter = static_cast<int32_t>(n);
    // One fetch is enough. Staying subscribed would let a later fetch overwrite a countdown that
    // OnCompleteTool has already partly used up.
    RemoteConfigControl::OnFetchDone.Remove(this, &AdsManager::OnFetchDone);
}

void AdsManager::ShowInterstitial(InterPlacementID placementId, std::function<void()> actionDone,
                                  const std::string& placement, bool ignoreCapping) {
    // The gates run from the narrowest to the widest switch, and these two leave the recorded
    // placement and the pacing clock untouched.
    if (!InterRemoteConfig::IsOn(placementId)) {
        engine::Log::Info(engine::Format("[ADS] Inter {0} đang OFF → skip show", ToString(placementId)));
        if (actionDone) actionDone();
        return;
    }
    if (!RemoteBool(EnumRemoteVarible::inter_ad_on_off)) {
        if (actionDone) actionDone();
        return;
    }
    _intersPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    const float capping = static_cast<float>(RemoteLong(EnumRemoteVarible::inter_ad_capping_time));
    // Unscaled time keeps the interval running while the game is paused. With a capping of 30 and
    // the last ad closed at 100, a request at 120 is refused, while one at 130 passes because 130
    // < 130 is false. ignoreCapping skips this gate but not the two switches above.
    if (engine::Time::unscaledTime() < _timeCloseAds + capping && !ignoreCapping) {
        _isCanShowAOAWhenBackToGame = true;
        if (actionDone) actionDone();
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogAdsEvent("inters_passed_capping_time", _intersPlacement, "");
    _isCanShowAOAWhenBackToGame = true;
    AdmobManager* admob = AdmobManager::Instance.get();
    if (_isUseAdmobIntersBackFill && admob) {
        engine::Ref<AdsManager> self = this;
        // AdmobManager may run this inside the call when it has no ad, so the interval restarts
        // after an unfilled request too. The caller's part runs first: a new request made from
        // inside it is still measured against the previous time. The Ref is tested because the ad
        // can outlive this component.
        admob->ShowInterstitial(placementId, [self, done = std::move(actionDone)] {
            if (done) done();
            if (self) self->_timeCloseAds = engine::Time::unscaledTime();
        });
        return;
    }
    // Without the network layer the caller is released first, and the fake panel follows on its
    // own, which is why it gets no callbacks.
    if (actionDone) actionDone();
    if (_isShowMRECWhenIntersFailed) ShowIntersFake(nullptr, nullptr);
}

void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    AdmobManager* admob = AdmobManager::Instance.get();
    // The callback is dropped without running here, so callers must not wait on it to continue.
    if (!_isUseAdmobRewardBackFill || !admob) return;
    engine::Ref<AdsManager> self = this;
    admob->ShowRewarded([self, cb = std::move(callBack)] {
        if (cb) cb();
        // An earned reward also restarts the interstitial interval, so a paced interstitial does
        // not follow straight after a rewarded ad.
        if (self) self->_timeCloseAds = engine::Time::unscaledTime();
    });
}

// Counts down and requests an interstitial on reaching zero. With a value of 2 the first call
// stores 1 and returns; the second gets 0, reloads the remote value and makes the request. A
// remote value of 1 or less makes each call a request. The counter restarts before the gates are
// checked, so a request refused by pacing still costs a full round.
void AdsManager::OnCompleteTool() {
    engine::Log::Info("Complete");
    const int32_t n = CompleteToolToShowInter - 1;
    CompleteToolToShowInter = std::max(n, 0);
    if (n > 0) return;
    CompleteToolToShowInter = static_cast<int32_t>(RemoteLong(EnumRemoteVarible::Complete_Tool_Show_Inter));
    ShowInterstitial(InterPlacementID::Inter_Item, nullptr, "Complete_Tool", false);
}

// ------------------------------------------------------------ fake panel --

void AdsManager::ShowIntersFake(std::function<void()> onClose, std::function<void()> onStart) {
    // Neither callback runs when the panel may not be shown.
    if (!_isMrecLoaded) return;
    if (onStart) onStart();
    onCloseInterFake = std::move(onClose);
    // The interval counts from the opening for now; closing the panel moves it again.
    _timeCloseAds = engine::Time::unscaledTime();
    StartRoutine(FakePanelRoutine());
    StartRoutine(FakePanelTimerRoutine());
}

engine::Routine AdsManager::FakePanelRoutine() {
    if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(false);
    if (_panelIntersFake) _panelIntersFake->gameObject().SetActive(true);
    // Real time is used so that the close button still appears while the time scale is 0.
    co_await engine::WaitSecondsRealtime{_timeDelayShowBtnCloseIntersFake};
    if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(true);
}

engine::Routine AdsManager::FakePanelTimerRoutine() {
    // Closes the panel without a click after the remote number of seconds, down the same path as
    // the button.
    co_await engine::WaitSecondsRealtime{static_cast<float>(RemoteLong(EnumRemoteVarible::time_refresh_collapse_banner))};
    CloseIntersFake_OnClick();
}

void AdsManager::CloseIntersFake_OnClick() {
    engine::Time::SetTimeScale(1.0f);
    if (_panelIntersFake) _panelIntersFake->gameObject().SetActive(false);
    _timeCloseAds = engine::Time::unscaledTime();
    // The button and the timer both end here. Emptying the member before the call makes the
    // callback run once, and it lets the callback open a new panel without its own onClose being
    // wiped afterwards.
    if (auto cb = std::exchange(onCloseInterFake, nullptr)) cb();
}

// ---------------------------------------------------------- pause, misc --

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        _timeStartPause = engine::Clock::UtcNow();
        return;
    }
    // The gap below is updated only when a return passes these checks: the remote switch, the flag
    // and a long enough pause. Otherwise lastAOAGapSeconds() keeps its earlier value.
    if (!RemoteBool(EnumRemoteVarible::open_ad_on_off) || !_isCanShowAOAWhenBackToGame) return;
    const double pause = engine::Clock::UtcNow().SecondsSince(_timeStartPause);
    if (pause < static_cast<double>(RemoteLong(EnumRemoteVarible::time_pause_to_show_AOA))) return;
    // The return-to-game check measures and shows nothing.
    _lastAOAGap = engine::Clock::UtcNow().SecondsSince(TimeCloseAOA);
    (void)RemoteLong(EnumRemoteVarible::open_ad_capping_time);
}

void AdsManager::ShowMessage(const std::string& msg) { engine::DeviceBridge::ShowToast(msg); }

bool AdsManager::CheckInternet() const {
    // Every state other than NotReachable counts as connected; no server is contacted from here.
    return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}

int AdsManager::CountOpenGame() const { return engine::SaveStore::LoadInt("CountOpenGame", 0); }
void AdsManager::SetCountOpenGame(int v) { engine::SaveStore::SaveInt("CountOpenGame", v); }

void AdsManager::LoadBanner() { engine::Log::Info("Banner Ads Info : Load"); }

bool AdsManager::ShowAOAPause(bool isFirstShow) {
    ShowAOA(isFirstShow);
    // The result is a constant false, as ShowAOA has an empty body.
    return false;
}

std::string AdsManager::MrecAdUnitId() const { return RemoteString(EnumRemoteVarible::mrec_ad_id); }

void AdsManager::LoadAOA() { engine::Log::Info("AOA Ads Info : MAX AOA Load"); }
void AdsManager::InitializeAppOpen() { engine::Log::Info("AOA Ads Info : MAX AOA Load"); }

// Registers the scene settings and three methods; the running state, such as the tool counter and
// the pacing time, is left out.
void AdsManager::Reflect(engine::TypeInfo<AdsManager>& t) {
    t.Base<engine::Component>();
    t.Field("_typeAds", &AdsManager::_typeAds);
    t.Field("_isUseAdmobIntersBackFill", &AdsManager::_isUseAdmobIntersBackFill);
    t.Field("_isUseAdmobRewardBackFill", &AdsManager::_isUseAdmobRewardBackFill);
    t.Field("_isShowMRECWhenIntersFailed", &AdsManager::_isShowMRECWhenIntersFailed);
    t.Field("_isMrecLoaded", &AdsManager::_isMrecLoaded);
    t.Field("_panelIntersFake", &AdsManager::_panelIntersFake);
    t.Field("_btnCloseMrecFake", &AdsManager::_btnCloseMrecFake);
    t.Field("_timeDelayShowBtnCloseIntersFake", &AdsManager::_timeDelayShowBtnCloseIntersFake);
    t.Method("CloseIntersFake_OnClick", &AdsManager::CloseIntersFake_OnClick);
    t.Method("LoadBanner", &AdsManager::LoadBanner);
    t.Method("HideBanner", &AdsManager::HideBanner);
}

ENGINE_REGISTER_TYPE(AdsManager, "AdsManager")
