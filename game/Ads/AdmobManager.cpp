#include "game/Ads/AdmobManager.h"

#include <utility>

#include "engine/core/Log.h"

const char* ToString(InterPlacementID placement) {
    switch (placement) {
        case InterPlacementID::Inter_Open: return "Inter_Open";
        case InterPlacementID::Inter_Item: return "Inter_Item";
        case InterPlacementID::Inter_NextLevel: return "Inter_NextLevel";
        case InterPlacementID::Inter_Home: return "Inter_Home";
    }
    return "Unknown";
}

void AdmobManager::Awake() { Instance = this; }

bool AdmobManager::IsCanShowInterstitial(InterPlacementID) { return false; }

void AdmobManager::ShowInterstitial(InterPlacementID placement, std::function<void()> callback) {
    _callBackCloseInters = std::move(callback);
    engine::Log::Warning(engine::Format("[Admob] INTER [{0}] chưa load → SKIP", ToString(placement)));
    RunInterstitialCallback();
}

void AdmobManager::ShowRewarded(std::function<void()>) {
    // Nothing is held (and nothing can load before the layer starts).
    engine::Log::Error("Rewarded ad is not ready yet.");
}

void AdmobManager::RunInterstitialCallback() {
    // Taken out first: it runs once even if it starts another request.
    auto cb = std::exchange(_callBackCloseInters, nullptr);
    if (cb) cb();
}

void AdmobManager::Reflect(engine::TypeInfo<AdmobManager>& t) {
    t.Base<engine::Component>();
}

ENGINE_REGISTER_TYPE(AdmobManager, "AdmobManager")
ENGINE_REGISTER_ENUM(InterPlacementID, {{"Inter_Open", 0}, {"Inter_Item", 1}, {"Inter_NextLevel", 2}, {"Inter_Home", 3}})
