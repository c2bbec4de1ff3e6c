/*
 * Ties each remote key to its text name through one table. ToString, AllRemoteVariables and the
 * enum's entry in the type registry are all built from that table, so they agree with each other.
 * A new enumerator needs a line in it, at its place in number order.
 */
#include "game/Ads/EnumRemoteVarible.h"

#include <utility>

#include "engine/core/Reflect.h"

namespace {
// Makes the number and the text from one token: KEY(open_ad_id) gives the pair of
// EnumRemoteVarible::open_ad_id and "open_ad_id".
#define KEY(k) {EnumRemoteVarible::k, #k}
const std::vector<std::pair<EnumRemoteVarible, const char*>>& Names() {
    // Built on the first call, so it is ready even when that call comes during static
    // initialisation, as it does for the registration below.
    static const std::vector<std::pair<EnumRemoteVarible, const char*>> names = {
        KEY(open_ad_on_off), KEY(inter_ad_on_off), KEY(mrec_ad_on_off), KEY(banner_ad_on_off),
        KEY(native_ad_on_off), KEY(offline_play_on_off), KEY(inter_ad_capping_time), KEY(open_ad_capping_time),
        KEY(time_pause_to_show_AOA), KEY(level_show_rate), KEY(time_refresh_collapse_banner),
        KEY(show_rate_off_country), KEY(collap_ad_on_off), KEY(collap_lifetime), KEY(interval_inter_capping_time),
        KEY(open_ad_id), KEY(OPEN_AD_UNIT_ID_IOS), KEY(native_ad_id), KEY(NATIVE_AD_UNIT_ID_IOS), KEY(mrec_ad_id),
        KEY(MREC_AD_UNIT_ID_IOS), KEY(INTER_IMAGE_AD_UNIT_ID), KEY(Banner_Id), KEY(BANNER_AD_UNIT_ID_NORMAL),
        KEY(Complete_Tool_Show_Inter), KEY(inter_open_id), KEY(inter_item_id), KEY(inter_nextlevel_id),
        KEY(inter_home_id), KEY(is_inter_open_on), KEY(is_inter_item_on), KEY(is_inter_next_level_on),
        KEY(is_inter_home_on), KEY(off_all_ads),
    };
    return names;
}
#undef KEY

std::vector<std::pair<std::string, int>> EnumNames() {
    std::vector<std::pair<std::string, int>> out;
    for (auto& [k, n] : Names()) out.emplace_back(n, static_cast<int>(k));
    return out;
}

// The initialiser runs for its side effect; the bool only gives it a variable to hang on.
const bool registered = [] {
    engine::TypeRegistry::AddEnum(typeid(EnumRemoteVarible), EnumNames());
    return true;
}();
}  // namespace

std::string ToString(EnumRemoteVarible key) {
    for (auto& [k, n] : Names())
        if (k == key) return n;
    // Callers test for this empty name to skip table entries with an unknown number.
    return {};
}

const std::vector<EnumRemoteVarible>& AllRemoteVariables() {
    static const std::vector<EnumRemoteVarible> all = [] {
        std::vector<EnumRemoteVarible> v;
        for (auto& [k, n] : Names()) v.push_back(k);
        return v;
    }();
    return all;
}
