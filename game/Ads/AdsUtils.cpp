/*
 * Clears the facade's banner flag, then asks for the collapsible banner; an absent manager is
 * skipped.
 */
#include "game/Ads/AdsUtils.h"

#include "game/Ads/AdmobManager.h"
#include "game/Ads/AdsManager.h"

void AdsUtils::ShowCollapse() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->_isBannerShowing = false;
    if (AdmobManager* admob = AdmobManager::Instance.get()) admob->ShowBanner();
}
