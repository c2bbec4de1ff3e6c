/*
 * Decides whether an interstitial placement is switched on, by mapping it to its key and reading
 * that key with RemoteBool; a placement outside the map is off without a read.
 */
#include "game/Ads/InterRemoteConfig.h"

#include "game/Ads/RemoteConfigControl.h"

const std::map<InterPlacementID, EnumRemoteVarible> InterRemoteConfig::ToggleKeys = {
    {InterPlacementID::Inter_Open, EnumRemoteVarible::is_inter_open_on},
    {InterPlacementID::Inter_Item, EnumRemoteVarible::is_inter_item_on},
    {InterPlacementID::Inter_NextLevel, EnumRemoteVarible::is_inter_next_level_on},
    {InterPlacementID::Inter_Home, EnumRemoteVarible::is_inter_home_on},
};

bool InterRemoteConfig::IsOn(InterPlacementID placementId) {
    auto it = ToggleKeys.find(placementId);
    return it != ToggleKeys.end() && RemoteBool(it->second);
}
