/*
 * Holds one remote value and moves it between the save store, the remote client and readers.
 * TypeVariable selects which of the four default and value pairs is in use, and each method
 * switches on it, so the other three pairs are ignored. A new type needs a case in every switch,
 * an alternative in RemoteValue and a name in the enum registration.
 */
#include "game/Ads/RemoteVariableInfo.h"

#include "engine/store/SaveStore.h"
#include "kit/RemoteConfig.h"

using EV = RemoteVariableInfo::EnumVariable;

// For inter_ad_capping_time this is "RemoteVariable_inter_ad_capping_time". Entries with an
// unknown Type would all share the bare prefix, so callers skip them before loading or saving.
// Renaming a key also orphans its cached value.
std::string RemoteVariableInfo::StoreKey() const { return "RemoteVariable_" + ToString(Type); }

void RemoteVariableInfo::LoadData() {
    const std::string key = StoreKey();
    switch (TypeVariable) {
        case EV::BooleanValue: ValueBoolean = engine::SaveStore::LoadBool(key, DefaultValueBoolean); break;
        case EV::DoubleValue: ValueDouble = engine::SaveStore::LoadDouble(key, DefaultValueDouble); break;
        case EV::LongValue: ValueLong = engine::SaveStore::LoadLong(key, DefaultValueLong); break;
        case EV::StringValue: ValueString = engine::SaveStore::LoadString(key, DefaultValueString); break;
    }
}

// Writes the current value and not the default, so a default changed later shows only where
// nothing has been saved yet.
void RemoteVariableInfo::SaveData() const {
    const std::string key = StoreKey();
    switch (TypeVariable) {
        case EV::BooleanValue: engine::SaveStore::SaveBool(key, ValueBoolean); break;
        case EV::DoubleValue: engine::SaveStore::SaveDouble(key, ValueDouble); break;
        case EV::LongValue: engine::SaveStore::SaveLong(key, ValueLong); break;
        case EV::StringValue: engine::SaveStore::SaveString(key, ValueString); break;
    }
}

RemoteValue RemoteVariableInfo::GetValue() const {
    switch (TypeVariable) {
        case EV::BooleanValue: return ValueBoolean;
        case EV::DoubleValue: return ValueDouble;
        case EV::LongValue: return ValueLong;
        case EV::StringValue: return ValueString;
    }
    // Reached when TypeVariable holds a number outside the enum; the result is then the empty
    // variant.
    return {};
}

// Reads the default fields only, so neither LoadData nor SetValue affects the result.
RemoteValue RemoteVariableInfo::GetDefault() const {
    switch (TypeVariable) {
        case EV::BooleanValue: return DefaultValueBoolean;
        case EV::DoubleValue: return DefaultValueDouble;
        case EV::LongValue: return DefaultValueLong;
        case EV::StringValue: return DefaultValueString;
    }
    return {};
}

// Changes memory only; the value is lost at exit unless SaveData follows, as it does in
// FetchComplete.
void RemoteVariableInfo::SetValue(const kit::ConfigValue& value) {
    switch (TypeVariable) {
        case EV::BooleanValue: ValueBoolean = value.BooleanValue(); break;
        case EV::DoubleValue: ValueDouble = value.DoubleValue(); break;
        case EV::LongValue: ValueLong = value.LongValue(); break;
        case EV::StringValue: ValueString = value.StringValue(); break;
    }
}

void RemoteVariableInfo::Reflect(engine::TypeInfo<RemoteVariableInfo>& t) {
    t.Field("Name", &RemoteVariableInfo::Name);
    t.Field("Type", &RemoteVariableInfo::Type);
    t.Field("TypeVariable", &RemoteVariableInfo::TypeVariable);
    t.Field("DefaultValueBoolean", &RemoteVariableInfo::DefaultValueBoolean);
    t.Field("DefaultValueDouble", &RemoteVariableInfo::DefaultValueDouble);
    t.Field("DefaultValueLong", &RemoteVariableInfo::DefaultValueLong);
    t.Field("DefaultValueString", &RemoteVariableInfo::DefaultValueString);
    t.Field("ValueBoolean", &RemoteVariableInfo::ValueBoolean);
    t.Field("ValueDouble", &RemoteVariableInfo::ValueDouble);
    t.Field("ValueLong", &RemoteVariableInfo::ValueLong);
    t.Field("ValueString", &RemoteVariableInfo::ValueString);
}

// The names and numbers in the enum list below repeat EnumVariable and must change together with
// it.
ENGINE_REGISTER_TYPE(RemoteVariableInfo, "RemoteVariableInfo")
ENGINE_REGISTER_ENUM(RemoteVariableInfo::EnumVariable,
                     {{"BooleanValue", 0}, {"DoubleValue", 1}, {"LongValue", 2}, {"StringValue", 3}})
