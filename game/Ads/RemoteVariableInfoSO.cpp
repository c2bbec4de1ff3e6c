/*
 * Builds the game's default table of remote values. Three small helpers each make a complete entry
 * of one type, and CreateDefault lists the keys with their values. The result serves as the
 * fallback for typed reads when the controller has no entry for a key.
 */
#include "game/Ads/RemoteVariableInfoSO.h"

using EV = RemoteVariableInfo::EnumVariable;

namespace {
RemoteVariableInfo Bool(EnumRemoteVarible k, bool v) {
    RemoteVariableInfo i;
    i.Name = ToString(k);
    i.Type = k;
    i.TypeVariable = EV::BooleanValue;
    // Default and current value start equal, so an entry gives its default even before LoadData
    // has run.
    i.DefaultValueBoolean = i.ValueBoolean = v;
    return i;
}
RemoteVariableInfo Long(EnumRemoteVarible k, int64_t v) {
    // Starts from a boolean entry to get the name and key, then changes the type.
    // Long(K::inter_ad_capping_time, 30) ends as a LongValue with 30 in both long fields and false
    // in the unused boolean ones.
    RemoteVariableInfo i = Bool(k, false);
    i.TypeVariable = EV::LongValue;
    i.DefaultValueLong = i.ValueLong = v;
    return i;
}
RemoteVariableInfo String(EnumRemoteVarible k, std::string v) {
    RemoteVariableInfo i = Bool(k, false);
    i.TypeVariable = EV::StringValue;
    i.DefaultValueString = i.ValueString = std::move(v);
    return i;
}
}  // namespace

std::shared_ptr<RemoteVariableInfoSO> RemoteVariableInfoSO::CreateDefault() {
    using K = EnumRemoteVarible;
    // Each call makes a new table, so a caller that changes its entries does not affect another's.
    auto so = std::make_shared<RemoteVariableInfoSO>();
    so->name = "RemoteVariableInfo";
    // The helper chosen here fixes the type in which a key is stored and read. A key left out,
    // such as banner_ad_on_off, has no fallback, and RemoteBool gives false for it unless the
    // controller's table lists it.
    so->_remoteVariableInfos = {
        Bool(K::open_ad_on_off, true),
        Bool(K::inter_ad_on_off, true),
        Bool(K::native_ad_on_off, false),
        Bool(K::offline_play_on_off, true),
        Long(K::inter_ad_capping_time, 30),
        Long(K::open_ad_capping_time, 30),
        Long(K::time_pause_to_show_AOA, 5),
        Long(K::level_show_rate, 3),
        Long(K::time_refresh_collapse_banner, 15),
        Bool(K::show_rate_off_country, false),
        Bool(K::collap_ad_on_off, true),
        Long(K::collap_lifetime, 20),
        // Unit ids of the simulated ad network; the real ones come with the remote values.
        String(K::open_ad_id, "sim/app-open"),
        String(K::native_ad_id, "sim/native"),
        String(K::mrec_ad_id, "sim/mrec"),
        Long(K::Complete_Tool_Show_Inter, 2),
        String(K::inter_open_id, "sim/inter-open"),
        String(K::inter_item_id, "sim/inter-item"),
        String(K::inter_nextlevel_id, "sim/inter-next-level"),
        String(K::inter_home_id, "sim/inter-home"),
        Bool(K::is_inter_open_on, true),
        Bool(K::is_inter_item_on, true),
        Bool(K::is_inter_next_level_on, true),
        Bool(K::is_inter_home_on, true),
        Bool(K::off_all_ads, false),
    };
    return so;
}

void RemoteVariableInfoSO::Reflect(engine::TypeInfo<RemoteVariableInfoSO>& t) {
    t.Base<engine::Asset>();
    t.Field("_remoteVariableInfos", &RemoteVariableInfoSO::_remoteVariableInfos);
}

ENGINE_REGISTER_TYPE(RemoteVariableInfoSO, "RemoteVariableInfoSO")
