#pragma once
#include <map>

#include "game/Ads/AdmobManager.h"
#include "game/Ads/EnumRemoteVarible.h"

// The remote switch of each interstitial placement.
class InterRemoteConfig {
public:
    InterRemoteConfig() = delete;
    static const std::map<InterPlacementID, EnumRemoteVarible> ToggleKeys;
    // False for a placement without a key, else the key's remote bool.
    static bool IsOn(InterPlacementID placementId);
};
