#pragma once
// The remote configuration keys: each value's name is its key.
#include <string>
#include <vector>

enum class EnumRemoteVarible {
    open_ad_on_off = 0,
    inter_ad_on_off = 1,
    mrec_ad_on_off = 2,
    banner_ad_on_off = 3,
    native_ad_on_off = 4,
    offline_play_on_off = 5,
    inter_ad_capping_time = 100,
    open_ad_capping_time = 101,
    time_pause_to_show_AOA = 102,
    level_show_rate = 103,
    time_refresh_collapse_banner = 104,
    show_rate_off_country = 105,
    collap_ad_on_off = 106,
    collap_lifetime = 107,
    interval_inter_capping_time = 108,
    open_ad_id = 1000,
    OPEN_AD_UNIT_ID_IOS = 1001,
    native_ad_id = 1002,
    NATIVE_AD_UNIT_ID_IOS = 1003,
    mrec_ad_id = 1004,
    MREC_AD_UNIT_ID_IOS = 1005,
    INTER_IMAGE_AD_UNIT_ID = 1006,
    Banner_Id = 1007,
    BANNER_AD_UNIT_ID_NORMAL = 1008,
    Complete_Tool_Show_Inter = 1009,
    inter_open_id = 1010,
    inter_item_id = 1011,
    inter_nextlevel_id = 1012,
    inter_home_id = 1013,
    is_inter_open_on = 1014,
    is_inter_item_on = 1015,
    is_inter_next_level_on = 1016,
    is_inter_home_on = 1017,
    off_all_ads = 1018,
};

// The key name ("inter_ad_capping_time"); empty for a number that is no key.
std::string ToString(EnumRemoteVarible key);
// Every key, in number order.
const std::vector<EnumRemoteVarible>& AllRemoteVariables();
