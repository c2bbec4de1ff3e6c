#include "game/Ads/Bootstrapper3rd.h"

#include "engine/core/World.h"
#include "game/Ads/AdmobManager.h"
#include "game/Ads/AdsManager.h"

engine::GameObject& Bootstrapper3rd::Execute() {
    engine::GameObject& services = engine::World::Current().persistentScene().CreateObject("Services");
    services.AddComponent<AdmobManager>();
    AdsManager& ads = services.AddComponent<AdsManager>();
    ads._isUseAdmobIntersBackFill = true;
    ads._isUseAdmobRewardBackFill = true;
    return services;
}
