/*
 * Clears the facade's banner flag on being disabled, and does nothing when no facade exists.
 */
#include "game/Ads/BannerAdsLoader.h"

#include "game/Ads/AdsManager.h"

void BannerAdsLoader::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->_isBannerShowing = false;
}

void BannerAdsLoader::Reflect(engine::TypeInfo<BannerAdsLoader>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(BannerAdsLoader, "BannerAdsLoader")
