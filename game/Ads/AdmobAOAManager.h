#pragma once
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace kit::ads {
class FullScreenAd;
}

// The app-open ad: loaded at the start and after each close; stale after TIMEOUT.
class AdmobAOAManager : public engine::Component {
public:
    static inline engine::Ref<AdmobAOAManager> I;
    static constexpr double TIMEOUT = 4 * 3600.0;   // seconds

    void Awake() override;

    // An ad is held and the network says it can be shown.
    bool CanShowAOA() const;
    void LoadAd(std::function<void()> onCompleteLoad);
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo();
    engine::DateTime expireTime() const { return _expireTime; }
    const std::shared_ptr<kit::ads::FullScreenAd>& appOpenAd() const { return _appOpenAd; }

    static void Reflect(engine::TypeInfo<AdmobAOAManager>& t);

private:
    engine::DateTime _expireTime;
    std::shared_ptr<kit::ads::FullScreenAd> _appOpenAd;
};
