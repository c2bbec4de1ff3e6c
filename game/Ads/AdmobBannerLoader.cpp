/*
 * Owns a single banner view and reports the outcome of its loads through two callbacks. LoadBanner
 * creates the view on demand and reuses it for later loads, while DestroyBanner drops it so that
 * the next load builds a new one. The loaded flag follows the latest request: false from the start
 * of a load until the loaded event arrives.
 */
#include "game/Ads/AdmobBannerLoader.h"

#include "engine/core/Log.h"
#include "game/Ads/RemoteConfigControl.h"
#include "kit/Kit.h"

void AdmobBannerLoader::LoadBanner() {
    // With the switch off an existing view is left as it is, neither reloaded nor hidden.
    if (!RemoteBool(EnumRemoteVarible::collap_ad_on_off)) return;
    // The unit id is read when the view is created, so a later SetID takes effect only once the
    // view has been destroyed and rebuilt.
    if (!_bannerView) CreateBannerView();
    kit::ads::AdRequest request;
    if (_isCollapsible) request.extras["collapsible"] = "bottom";
    engine::Log::Info("Loading banner ad.");
    // Cleared before the request, so the result of an earlier load is not taken for this one.
    _isLoaded = false;
    _bannerView->Load(request);
}

void AdmobBannerLoader::CreateBannerView() {
    engine::Log::Info("Creating banner view : " + _bannerAdUnitId);
    if (_bannerView) DestroyBanner();
    _bannerView = kit::Kit::Get().ads.CreateBanner(_bannerAdUnitId, kit::ads::BannerPosition::Bottom);
    kit::ads::BannerView& view = *_bannerView;
    engine::Ref<AdmobBannerLoader> self = this;
    // The view is captured by reference because it owns this handler; a shared pointer here would
    // make the view keep itself alive.
    view.loaded.Add([self, &view] {
        if (!self) return;
        self->_isLoaded = true;
        engine::Log::Info("Banner view loaded an ad with response : " + view.responseInfo());
        // The flag is set first, so IsLoaded is already true inside the callback. The callback may
        // be unset.
        if (self->OnLoadSuccess) self->OnLoadSuccess();
    });
    view.loadFailed.Add([self](const kit::ads::AdError& e) {
        if (!self) return;
        self->_isLoaded = false;
        engine::Log::Error("Banner view failed to load an ad with error : " + e.ToString());
        if (self->OnLoadFail) self->OnLoadFail();
    });
    view.paid.Add([](const kit::ads::AdValue& v) {
        engine::Log::Info(engine::Format("Banner view paid {0} {1}.", v.valueMicros, v.currencyCode));
    });
    view.impression.Add([] { engine::Log::Info("Banner view recorded an impression."); });
    view.clicked.Add([] { engine::Log::Info("Banner view was clicked."); });
    view.opened.Add([] { engine::Log::Info("Banner view full screen content opened."); });
    view.closed.Add([] { engine::Log::Info("Banner view full screen content closed."); });
    engine::Log::Info("Banner view created.");
}

void AdmobBannerLoader::ShowBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Showing banner view.");
    _bannerView->Show();
}

void AdmobBannerLoader::HideBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Hiding banner view.");
    _bannerView->Hide();
}

void AdmobBannerLoader::DestroyBanner() {
    if (!_bannerView) return;
    engine::Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
    // Without a view IsLoaded must be false, whatever the last load reported.
    _isLoaded = false;
}

void AdmobBannerLoader::Reflect(engine::TypeInfo<AdmobBannerLoader>& t) {
    t.Base<engine::Component>();
    t.Field("_bannerAdUnitId", &AdmobBannerLoader::_bannerAdUnitId);
    t.Field("_isCollapsible", &AdmobBannerLoader::_isCollapsible);
    t.Method("LoadBanner", &AdmobBannerLoader::LoadBanner);
    t.Method("ShowBanner", &AdmobBannerLoader::ShowBanner);
    t.Method("HideBanner", &AdmobBannerLoader::HideBanner);
    t.Method("DestroyBanner", &AdmobBannerLoader::DestroyBanner);
}

ENGINE_REGISTER_TYPE(AdmobBannerLoader, "AdmobBannerLoader")
