#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Reflect.h"
#include "game/Ads/EnumRemoteVarible.h"

namespace kit {
class ConfigValue;
}

// A remote value as read: bool, double, 64-bit integer or string by the
// entry's type; empty for a key that no entry lists.
using RemoteValue = std::variant<std::monostate, bool, double, int64_t, std::string>;

// One remote value: its key, its type, its default and its current value.
struct RemoteVariableInfo {
    enum class EnumVariable { BooleanValue = 0, DoubleValue = 1, LongValue = 2, StringValue = 3 };

    std::string Name;
    EnumRemoteVarible Type = EnumRemoteVarible::open_ad_on_off;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    int64_t DefaultValueLong = 0;
    std::string DefaultValueString;
    bool ValueBoolean = false;
    double ValueDouble = 0;
    int64_t ValueLong = 0;
    std::string ValueString;

    // "RemoteVariable_" + the key name.
    std::string StoreKey() const;
    // The cached value (the default when nothing is cached) into the current value.
    void LoadData();
    void SaveData() const;
    RemoteValue GetValue() const;
    // The entry's default, in its type.
    RemoteValue GetDefault() const;
    // Takes the value of the entry's type from the remote configuration client.
    void SetValue(const kit::ConfigValue& value);

    static void Reflect(engine::TypeInfo<RemoteVariableInfo>& t);
};
