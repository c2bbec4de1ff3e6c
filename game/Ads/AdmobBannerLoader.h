#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace kit::ads {
class BannerView;
}

// One banner view at the bottom of the screen, full width.
class AdmobBannerLoader : public engine::Component {
public:
    std::string _bannerAdUnitId = "sim/banner-collapsible";
    bool _isCollapsible = true;
    // Set by AdmobManager.
    std::function<void()> OnLoadFail, OnLoadSuccess;

    void SetID(const std::string& id) { _bannerAdUnitId = id; }
    bool IsLoaded() const { return _isLoaded; }
    const std::shared_ptr<kit::ads::BannerView>& bannerView() const { return _bannerView; }

    // Nothing while collap_ad_on_off is off.
    void LoadBanner();
    void CreateBannerView();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    static void Reflect(engine::TypeInfo<AdmobBannerLoader>& t);

private:
    std::shared_ptr<kit::ads::BannerView> _bannerView;
    bool _isLoaded = false;
};
