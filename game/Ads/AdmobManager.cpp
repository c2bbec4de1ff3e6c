/*
 * Runs interstitial, rewarded and banner ads once the remote config has arrived. The fetch event
 * triggers Init, which wires up the banner and the app-open ad, and then the first interstitial
 * and rewarded loads. Full-screen ads follow a cycle of load, show, and reload on close or on
 * failure to open; interstitials are kept per placement and share one waiting callback. The banner
 * is driven by two routines, one that refreshes it and one that ends its lifetime. Paid events
 * from interstitial and rewarded ads are reported to analytics and attribution.
 */
#include "game/Ads/AdmobManager.h"

#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/Ads/AdmobAOAManager.h"
#include "game/Ads/AdmobBannerLoader.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/RemoteConfigControl.h"
#include "kit/Kit.h"

using kit::ads::AdFormat;
using kit::ads::FullScreenAd;

const char* ToString(InterPlacementID placement) {
    switch (placement) {
        case InterPlacementID::Inter_Open: return "Inter_Open";
        case InterPlacementID::Inter_Item: return "Inter_Item";
        case InterPlacementID::Inter_NextLevel: return "Inter_NextLevel";
        case InterPlacementID::Inter_Home: return "Inter_Home";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new placement is not handled.
    return "Unknown";
}

namespace {
std::string Paid(const char* what, const kit::ads::AdValue& v) {
    return engine::Format("{0} paid {1} {2}.", what, v.valueMicros, v.currencyCode);
}
}  // namespace

void AdmobManager::Awake() { Instance = this; }

void AdmobManager::OnEnable() { RemoteConfigControl::OnFetchDone.Add(this, &AdmobManager::OnRemoteConfigReady); }

// Takes away the handler added in OnEnable, so a fetch that ends while the component is disabled
// does not start any ads.
void AdmobManager::OnDisable() { RemoteConfigControl::OnFetchDone.Remove(this, &AdmobManager::OnRemoteConfigReady); }

void AdmobManager::OnRemoteConfigReady() {
    // When all ads are off Init is skipped, _isInitialized stays false, and the load calls below
    // return at once. The ids are stored either way.
    if (!RemoteBool(EnumRemoteVarible::off_all_ads)) Init();
    interIds[InterPlacementID::Inter_Open] = RemoteString(EnumRemoteVarible::inter_open_id);
    interIds[InterPlacementID::Inter_Item] = RemoteString(EnumRemoteVarible::inter_item_id);
    interIds[InterPlacementID::Inter_NextLevel] = RemoteString(EnumRemoteVarible::inter_nextlevel_id);
    interIds[InterPlacementID::Inter_Home] = RemoteString(EnumRemoteVarible::inter_home_id);
    // LoadInterstitial looks the id up in this same map. The key exists already, so the lookup
    // inserts nothing while the loop is running.
    for (auto& [placement, id] : interIds) LoadInterstitial(placement);
    LoadRewarded();
    engine::Log::Info("ADMOB INIT AFTER REMOTE CONFIG READY");
}

void AdmobManager::Init() {
    // The config event can come more than once; the setup runs only the first time, while the
    // loads in OnRemoteConfigReady are repeated.
    if (_isInitialized) return;
    engine::Time::SetTimeScale(1.0f);
    kit::ads::MobileAds& net = kit::Kit::Get().ads;
    net.SetEventsOnMainThread(true);
    net.SetPauseOnBackground(true);
    // Opens the gate for LoadInterstitial and LoadRewarded, and lets a BannerRefreshRoutine that
    // is already waiting go on.
    _isInitialized = true;
    engine::Ref<AdmobManager> self = this;
    if (AdmobBannerLoader* banner = _bannerCollapsible.get()) {
        banner->OnLoadFail = [self] { if (self) self->OnBannerFailed(); };
        banner->OnLoadSuccess = [self] { if (self) self->OnBannerLoaded(); };
    }
    engine::Log::Info("REQUEST ADS");
    engine::Time::SetTimeScale(1.0f);
    engine::tween::DelayedCall(4.0f, [self] {
        // Both references are tested when the delay ends, since either object may be gone by then.
        if (self && self->_bannerCollapsible) self->_bannerCollapsible->LoadBanner();
    });
    if (AdmobAOAManager* aoa = AdmobAOAManager::I.get()) aoa->LoadAd(nullptr);
}

// ---------------------------------------------------------- interstitial --

void AdmobManager::LoadInterstitial(InterPlacementID placement) {
    if (!_isInitialized) return;
    const std::string unitId = interIds[placement];
    engine::Log::Info(engine::Format("[Admob] LOAD INTER [{0}] → {1}", ToString(placement), unitId));
    if (auto it = interAds.find(placement); it != interAds.end()) {
        // The old ad is destroyed and its entry erased before the request, so until the new ad
        // arrives IsCanShowInterstitial returns false for this placement.
        if (it->second) it->second->Destroy();
        interAds.erase(it);
    }
    engine::Ref<AdmobManager> self = this;
    kit::Kit::Get().ads.Load(AdFormat::Interstitial, unitId, {},
                             [self, placement](std::shared_ptr<FullScreenAd> ad, std::optional<kit::ads::AdError> error) {
                                 if (!self) return;
                                 // On failure the placement's entry stays absent, and a show
                                 // request for it runs its callback at once.
                                 if (error || !ad) {
                                     engine::Log::Error(engine::Format("[Admob] FAILED LOAD [{0}] : {1}", ToString(placement),
                                                                       error ? error->ToString() : "no ad"));
                                     return;
                                 }
                                 self->interAds[placement] = ad;
                                 self->AttachInterstitialEvents(*ad, placement);
                                 engine::Log::Info(engine::Format("[Admob] LOADED INTER [{0}]", ToString(placement)));
                             });
}

void AdmobManager::AttachInterstitialEvents(FullScreenAd& ad, InterPlacementID placement) {
    engine::Ref<AdmobManager> self = this;
    // Copied into the paid handler, so the handler needs no reference to the ad.
    const std::string unitId = ad.unitId();
    ad.paid.Add([unitId](const kit::ads::AdValue& v) {
        engine::Log::Info(Paid("Interstitial ad", v));
        HandleAdPaidCallback(v, unitId, "inter");
    });
    ad.impression.Add([] { engine::Log::Info("Interstitial ad recorded an impression."); });
    ad.clicked.Add([] { engine::Log::Info("Interstitial ad was clicked."); });
    ad.opened.Add([] { engine::Log::Info("Interstitial ad full screen content opened."); });
    ad.closed.Add([self, placement] {
        engine::Log::Info("Interstitial ad full screen content closed.");
        if (!self) return;
        // The waiting caller continues before the next load begins. Its callback may destroy this
        // manager, hence the second test of self.
        self->RunInterstitialCallback();
        if (self) self->LoadInterstitial(placement);
    });
    ad.failedToOpen.Add([self, placement](const kit::ads::AdError& e) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
        if (!self) return;
        // A failed opening ends the request just as a close does, so the caller is not left
        // waiting for an ad that never appeared.
        self->RunInterstitialCallback();
        if (self) self->LoadInterstitial(placement);
    });
}

bool AdmobManager::IsCanShowInterstitial(InterPlacementID placement) {
    // Uses find, not operator[], so that asking about a placement does not add an empty entry.
    auto it = interAds.find(placement);
    return it != interAds.end() && it->second && it->second->CanShow();
}

// Shows the placement's ad and runs the callback when it closes or fails to open. Without a
// showable ad the callback runs before this function returns, so callers must be ready for it to
// be called synchronously. A null callback is allowed.
void AdmobManager::ShowInterstitial(InterPlacementID placement, std::function<void()> callback) {
    // One callback waits at a time; an earlier one still waiting ends here
    // rather than being lost, so its caller never hangs.
    if (_callBackCloseInters) {
        engine::Log::Warning(engine::Format("[Admob] INTER [{0}] replaces a request still open: that one ends now",
                                            ToString(placement)));
        RunInterstitialCallback();
    }
    // Stored before Show, so the closed and failedToOpen handlers find it however early they fire.
    _callBackCloseInters = std::move(callback);
    auto it = interAds.find(placement);
    if (it == interAds.end() || !it->second) {
        engine::Log::Warning(engine::Format("[Admob] INTER [{0}] chưa load → SKIP", ToString(placement)));
        RunInterstitialCallback();
        return;
    }
    if (it->second->CanShow()) {
        engine::Log::Info(engine::Format("[Admob] SHOW INTER [{0}]", ToString(placement)));
        it->second->Show();
        return;
    }
    engine::Log::Warning(engine::Format("[Admob] INTER [{0}] không thể show", ToString(placement)));
    RunInterstitialCallback();
    // An ad is held but cannot be shown, so it is replaced; the callback has already run and does
    // not wait for the load.
    LoadInterstitial(placement);
}

// The one place where an interstitial request ends, shared by the close, failure, skip and replace
// paths. A second call finds nothing stored and does nothing.
void AdmobManager::RunInterstitialCallback() {
    // Taken out first: it runs once even if it starts another request.
    auto cb = std::exchange(_callBackCloseInters, nullptr);
    if (cb) cb();
}

// -------------------------------------------------------------- rewarded --

void AdmobManager::LoadRewarded() {
    // Keeps the unit from being requested before Init, or at all while ads are switched off.
    if (!_isInitialized) return;
    if (_rewardedAd) {
        engine::Log::Info("Destroying rewarded ad.");
        _rewardedAd->Destroy();
        // Cleared along with the destroy, so ShowRewarded sees no ad until the new one has loaded.
        _rewardedAd.reset();
    }
    engine::Log::Info("Loading rewarded ad.");
    engine::Ref<AdmobManager> self = this;
    kit::Kit::Get().ads.Load(AdFormat::Rewarded, RewardedAdUnitId, {},
                             [self](std::shared_ptr<FullScreenAd> ad, std::optional<kit::ads::AdError> error) {
                                 if (!self) return;
                                 if (error) {
                                     engine::Log::Error("Rewarded ad failed to load an ad with error : " + error->ToString());
                                     return;
                                 }
                                 if (!ad) {
                                     engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
                                     return;
                                 }
                                 engine::Log::Info("Rewarded ad loaded with response : " + ad->responseInfo());
                                 self->_rewardedAd = ad;
                                 self->AttachRewardedEvents(*ad);
                             });
}

void AdmobManager::AttachRewardedEvents(FullScreenAd& ad) {
    engine::Ref<AdmobManager> self = this;
    const std::string unitId = ad.unitId();
    ad.paid.Add([unitId](const kit::ads::AdValue& v) {
        engine::Log::Info(Paid("Rewarded ad", v));
        HandleAdPaidCallback(v, unitId, "reward");
    });
    ad.impression.Add([] { engine::Log::Info("Rewarded ad recorded an impression."); });
    ad.clicked.Add([] { engine::Log::Info("Rewarded ad was clicked."); });
    ad.opened.Add([] { engine::Log::Info("Rewarded ad opened."); });
    ad.closed.Add([self] {
        engine::Log::Info("Rewarded ad closed.");
        // An ad is used for one showing; closing it, with or without a reward, fetches the next.
        if (self) self->LoadRewarded();
    });
    ad.failedToOpen.Add([self](const kit::ads::AdError& e) {
        engine::Log::Error("Rewarded ad failed to open full screen content: " + e.ToString());
        if (self) self->LoadRewarded();
    });
}

// The callback runs only when the network grants the reward, so closing the ad early does not
// trigger it. If no ad is ready the callback is dropped, not kept for the ad now being loaded, and
// the caller has to ask again.
void AdmobManager::ShowRewarded(std::function<void()> callBack) {
    if (_rewardedAd && _rewardedAd->CanShow()) {
        engine::Log::Info("Showing rewarded ad.");
        _rewardedAd->Show([cb = std::move(callBack)](const kit::ads::Reward& reward) {
            if (cb) cb();
            engine::Log::Info(engine::Format("Rewarded ad granted reward: {0} {1}", reward.amount, reward.type));
        });
        return;
    }
    LoadRewarded();
    engine::Log::Error("Rewarded ad is not ready yet.");
}

// ---------------------------------------------------------------- banner --

void AdmobManager::OnBannerLoaded() {
    engine::Log::Info("Banner Collapse Info : Load Success");
    // A load can finish after HideBanner, or come from the delayed load in Init before anyone
    // asked for a banner; in both cases it is not shown.
    if (!_isBannerShowing) return;
    _isCollapsibleShow = true;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->_isBannerShowing = false;
    if (_bannerCollapsible) _bannerCollapsible->ShowBanner();
    // The lifetime is counted from the successful load, not from the request.
    StartRoutine(BannerLifetimeRoutine());
}

void AdmobManager::OnBannerFailed() {
    engine::Log::Info("Banner Collapse Info : Load Fail");
    // The refresh routine is not stopped here, so a later pass tries again.
    if (!_isBannerShowing) return;
    _isCollapsibleShow = false;
    if (_bannerCollapsible) _bannerCollapsible->HideBanner();
}

// Destroys the view after its lifetime, and the next refresh pass builds a new one. With a
// lifetime of 20 and a refresh interval of 60, the banner is gone for roughly the last 40 seconds
// of each interval.
engine::Routine AdmobManager::BannerLifetimeRoutine() {
    co_await engine::WaitSeconds{static_cast<float>(RemoteLong(EnumRemoteVarible::collap_lifetime))};
    _isCollapsibleShow = false;
    if (_bannerCollapsible) _bannerCollapsible->DestroyBanner();
}

engine::Routine AdmobManager::BannerRefreshRoutine() {
    engine::Ref<AdmobManager> self = this;
    engine::WaitUntil started{[self] { return self && self->_isInitialized; }};
    // ShowBanner may be called before the remote config arrives. The routine then waits here, and
    // it stays here while Init has not run because ads are switched off.
    co_await std::move(started);
    for (;;) {
        if (_bannerCollapsible) {
            _bannerCollapsible->LoadBanner();
            // Only a banner already on display is shown again here; a first one appears through
            // OnBannerLoaded.
            if (_isCollapsibleShow) _bannerCollapsible->ShowBanner();
        }
        // The interval is read again on each pass, so a changed remote value applies from the next
        // wait.
        co_await engine::WaitSeconds{static_cast<float>(RemoteLong(EnumRemoteVarible::time_refresh_collapse_banner))};
    }
}

void AdmobManager::ShowBanner() {
    _isBannerShowing = true;
    // Ends any earlier refresh loop, so repeated calls leave only one running. It also cancels a
    // pending lifetime wait.
    StopAllRoutines();
    StartRoutine(BannerRefreshRoutine());
}

void AdmobManager::HideBanner() {
    // Cleared so that a load still under way does not bring the banner back through
    // OnBannerLoaded.
    _isBannerShowing = false;
    StopAllRoutines();
    if (_bannerCollapsible) _bannerCollapsible->HideBanner();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->_isBannerShowing = false;
}

// Restarts the refresh loop so that it loads at once: 10 seconds into a 60-second interval, the
// remaining 50 are skipped. Does nothing while the banner is not wanted.
void AdmobManager::ReloadBanner() {
    if (!_isBannerShowing) return;
    StopAllRoutines();
    StartRoutine(BannerRefreshRoutine());
}

// Tells whether the latest load has succeeded, not whether the banner is visible; it turns false
// again during each refresh.
bool AdmobManager::CanShowBanner() const { return _bannerCollapsible && _bannerCollapsible->IsLoaded(); }

// --------------------------------------------------------------- revenue --

void AdmobManager::HandleAdPaidCallback(const kit::ads::AdValue& adValue, const std::string& adUnitId,
                                        const std::string& adType) {
    // Micros are millionths of a currency unit: 12500 becomes 0.0125.
    const float revenue = static_cast<float>(adValue.valueMicros) / 1000000.0f;
    kit::AdRevenue record{"admob_sdk", static_cast<double>(revenue), adValue.currencyCode};
    char buf[32];
    // Writes the shortest text that reads back as the same float, whatever the locale. That fits
    // easily in 32 characters, and since no terminator is written the string is built from the end
    // pointer.
    const auto r = std::to_chars(buf, buf + sizeof buf, revenue);
    const std::string revenueText(buf, r.ptr);
    kit::Kit& kit = kit::Kit::Get();
    try {
        // The type is appended without a separator, so "inter" gives "paid_ad_impressioninter".
        // For 12500 micros in USD, adValue is "0.0125USD".
        kit.analytics.LogEvent("paid_ad_impression" + adType,
                               {{"valuemicros", adValue.valueMicros},
                                {"currency", adValue.currencyCode},
                                {"precision", static_cast<int64_t>(adValue.precision)},
                                {"adunitid", adUnitId},
                                {"network", std::string("admob")},
                                {"adValue", revenueText + adValue.currencyCode}});
    } catch (const std::exception& e) {
        // An analytics exception is caught and logged here so that the attribution record below is
        // still sent.
        engine::Log::Error(std::string("[Admob] paid impression not sent: ") + e.what());
    }
    kit.attribution.Track(record);
}

// The callbacks, loaded ads and state flags are left out; they are rebuilt at run time.
void AdmobManager::Reflect(engine::TypeInfo<AdmobManager>& t) {
    t.Base<engine::Component>();
    t.Field("_bannerCollapsible", &AdmobManager::_bannerCollapsible);
    t.Field("RewardedAdUnitId", &AdmobManager::RewardedAdUnitId);
    t.Method("ShowBanner", &AdmobManager::ShowBanner);
    t.Method("HideBanner", &AdmobManager::HideBanner);
    t.Method("ReloadBanner", &AdmobManager::ReloadBanner);
}

// The enum names and numbers below must stay in step with InterPlacementID and with the names
// ToString returns.
ENGINE_REGISTER_TYPE(AdmobManager, "AdmobManager")
ENGINE_REGISTER_ENUM(InterPlacementID, {{"Inter_Open", 0}, {"Inter_Item", 1}, {"Inter_NextLevel", 2}, {"Inter_Home", 3}})
