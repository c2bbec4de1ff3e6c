#include "game/Ads/AdsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void AdsManager::Awake() { Instance = this; }

void AdsManager::Start() { _timeCloseAds = -999.0f; }

void AdsManager::ShowInterstitial(InterPlacementID placementId, std::function<void()> actionDone,
                                  const std::string& placement, bool /*ignoreCapping*/) {
    _intersPlacement = placement;
    AdmobManager* admob = AdmobManager::Instance.get();
    if (_isUseAdmobIntersBackFill && admob) {
        engine::Ref<AdsManager> self = this;
        admob->ShowInterstitial(placementId, [self, done = std::move(actionDone)] {
            if (done) done();
            if (self) self->_timeCloseAds = engine::Time::unscaledTime();
        });
        return;
    }
    if (actionDone) actionDone();
}

void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    AdmobManager* admob = AdmobManager::Instance.get();
    if (!_isUseAdmobRewardBackFill || !admob) return;
    engine::Ref<AdsManager> self = this;
    admob->ShowRewarded([self, cb = std::move(callBack)] {
        if (cb) cb();
        if (self) self->_timeCloseAds = engine::Time::unscaledTime();
    });
}

void AdsManager::OnCompleteTool() {
    engine::Log::Info("Complete");
    const int32_t n = CompleteToolToShowInter - 1;
    CompleteToolToShowInter = std::max(n, 0);
    if (n > 0) return;
    CompleteToolToShowInter = kDefaultCompleteToolShowInter;
    ShowInterstitial(InterPlacementID::Inter_Item, nullptr, "Complete_Tool", false);
}

void AdsManager::Reflect(engine::TypeInfo<AdsManager>& t) {
    t.Base<engine::Component>();
    t.Field("_isUseAdmobIntersBackFill", &AdsManager::_isUseAdmobIntersBackFill);
    t.Field("_isUseAdmobRewardBackFill", &AdsManager::_isUseAdmobRewardBackFill);
}

ENGINE_REGISTER_TYPE(AdsManager, "AdsManager")
