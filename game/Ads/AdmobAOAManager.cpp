/*
 * Holds one app-open ad at a time and replaces it after it has been shown. LoadAd drops the held
 * ad and requests another; its completion handler stores the result, stamps an expiry time and
 * attaches the event handlers. ShowAd shows the ad only while it is showable and unexpired, and
 * the closed event starts the next load.
 */
#include "game/Ads/AdmobAOAManager.h"

#include "engine/core/Log.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/RemoteConfigControl.h"
#include "kit/Kit.h"

void AdmobAOAManager::Awake() { I = this; }

// Does not look at the ad's age; ShowAd compares the expiry time itself.
bool AdmobAOAManager::CanShowAOA() const { return _appOpenAd && _appOpenAd->CanShow(); }

// onCompleteLoad may be null. It runs only after a successful load, so a caller must not count on
// it when the load fails.
void AdmobAOAManager::LoadAd(std::function<void()> onCompleteLoad) {
    if (_appOpenAd) DestroyAd();
    engine::Log::Info("Loading app open ad.");
    engine::Ref<AdmobAOAManager> self = this;
    kit::Kit::Get().ads.Load(
        kit::ads::AdFormat::AppOpen, RemoteString(EnumRemoteVarible::open_ad_id), {},
        [self, done = std::move(onCompleteLoad)](std::shared_ptr<kit::ads::FullScreenAd> ad,
                                                 std::optional<kit::ads::AdError> error) {
            // The load can finish after this component is gone, so the reference is tested before
            // any member is touched.
            if (!self) return;
            if (error) {
                engine::Log::Error("App open ad failed to load an ad with error : " + error->ToString());
                return;
            }
            if (!ad) {
                engine::Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
                return;
            }
            engine::Log::Info("App open ad loaded with response : " + ad->responseInfo());
            self->_appOpenAd = ad;
            // TIMEOUT is 14400 seconds: an ad loaded at 10:00 is refused by ShowAd from 14:00 on.
            self->_expireTime = engine::Clock::Now().AddSeconds(TIMEOUT);
            ad->paid.Add([](const kit::ads::AdValue& v) {
                engine::Log::Info(engine::Format("App open ad paid {0} {1}.", v.valueMicros, v.currencyCode));
            });
            ad->impression.Add([] { engine::Log::Info("App open ad recorded an impression."); });
            ad->clicked.Add([] { engine::Log::Info("App open ad was clicked."); });
            ad->opened.Add([] { engine::Log::Info("App open ad full screen content opened."); });
            ad->closed.Add([self] {
                engine::Log::Info("App open ad full screen content closed.");
                // The ad just shown is still held here; LoadAd destroys it before asking for the
                // next one.
                if (self) self->LoadAd(nullptr);
                if (AdsManager* ads = AdsManager::Instance.get()) ads->TimeCloseAOA = engine::Clock::UtcNow();
            });
            ad->failedToOpen.Add([](const kit::ads::AdError& e) {
                engine::Log::Error("App open ad failed to open full screen content with error : " + e.ToString());
            });
            // Called last, so the caller finds the ad stored, its expiry set and its handlers
            // attached.
            if (done) done();
        });
}

void AdmobAOAManager::ShowAd() {
    if (CanShowAOA() && engine::Clock::Now() < _expireTime) {
        engine::Log::Info("Showing app open ad.");
        _appOpenAd->Show();
        return;
    }
    engine::Log::Error("App open ad is not ready yet.");
}

// Does nothing without an ad, so it can be called repeatedly. Resetting the pointer makes
// CanShowAOA false.
void AdmobAOAManager::DestroyAd() {
    if (!_appOpenAd) return;
    engine::Log::Info("Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdmobAOAManager::LogResponseInfo() {
    if (_appOpenAd) engine::Log::Info(_appOpenAd->responseInfo());
}

void AdmobAOAManager::Reflect(engine::TypeInfo<AdmobAOAManager>& t) {
    t.Base<engine::Component>();
    t.Method("ShowAd", &AdmobAOAManager::ShowAd);
    t.Method("DestroyAd", &AdmobAOAManager::DestroyAd);
    t.Method("LogResponseInfo", &AdmobAOAManager::LogResponseInfo);
}

ENGINE_REGISTER_TYPE(AdmobAOAManager, "AdmobAOAManager")
