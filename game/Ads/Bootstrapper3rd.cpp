/*
 * Builds the persistent "Services" object with the cloud, configuration, analytics, attribution
 * and ad components, wires them together, then activates it. The components find one another later
 * through their static Instance members or through the references set here. The remote value table
 * comes from an asset, with a built-in table as the fallback.
 */
#include "game/Ads/Bootstrapper3rd.h"

#include <exception>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Ads/AdmobAOAManager.h"
#include "game/Ads/AdmobBannerLoader.h"
#include "game/Ads/AdmobManager.h"
#include "game/Ads/AdsConsentController.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/AdsSdkController.h"
#include "game/Ads/AmazonManager.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/Ads/RemoteConfigControl.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/AttributionManager.h"

namespace {
std::shared_ptr<RemoteVariableInfoSO> RemoteTable() {
    // A missing table falls back silently, while one that exists but fails to load is logged
    // first; both end in CreateDefault, so start-up goes on.
    if (engine::Assets::Exists(Bootstrapper3rd::kRemoteTablePath)) {
        try {
            return engine::Assets::Load<RemoteVariableInfoSO>(Bootstrapper3rd::kRemoteTablePath);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Services] ") + e.what() + " (the built-in remote value table is used)");
        }
    }
    return RemoteVariableInfoSO::CreateDefault();
}
}  // namespace

engine::GameObject& Bootstrapper3rd::Execute() {
    engine::GameObject& services = engine::World::Current().persistentScene().CreateObject("Services");
    // Built inactive so that every setting is in place before the first Awake.
    services.SetActive(false);
    services.AddComponent<CloudServiceManager>();
    services.AddComponent<RemoteConfigControl>()._remoteVariableInfoSO = RemoteTable();
    services.AddComponent<AnalyticsManager>();
    services.AddComponent<AttributionManager>();
    AdmobBannerLoader& banner = services.AddComponent<AdmobBannerLoader>();
    services.AddComponent<AdmobManager>()._bannerCollapsible = banner;
    services.AddComponent<AdmobAOAManager>();
    AdsManager& ads = services.AddComponent<AdsManager>();
    ads._typeAds = AdsManager::Inters | AdsManager::Rewarded;
    // With both flags set, AdsManager hands its requests to AdmobManager; the fake panel branch in
    // ShowInterstitial is then reached only if that instance is gone.
    ads._isUseAdmobIntersBackFill = true;
    ads._isUseAdmobRewardBackFill = true;
    services.AddComponent<AmazonManager>();
    AdsConsentController& consent = services.AddComponent<AdsConsentController>();
    // AdsSdkController::Start reads this reference to gather consent, so it must be set before the
    // object is activated.
    services.AddComponent<AdsSdkController>()._consentController = consent;
    services.SetActive(true);
    return services;
}
