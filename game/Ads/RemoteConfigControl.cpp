/*
 * Keeps the remote values current and answers typed reads of them. Awake loads the table's entries
 * from the save store and indexes them by key name. OnInitDone then runs Init, which gives the
 * client the defaults and starts a fetch, and FetchComplete copies a successful result into the
 * same entries, saves them and raises OnFetchDone. The typed functions at the end read through
 * that index and fall back to the built-in table, so callers get an answer before a fetch or with
 * no controller.
 */
#include "game/Ads/RemoteConfigControl.h"

#include "engine/core/Log.h"
#include "game/Ads/CloudServiceManager.h"
#include "kit/Kit.h"

void RemoteConfigControl::Awake() {
    Instance = this;
    _remoteVariables.clear();
    if (!_remoteVariableInfoSO) {
        engine::Log::Error("[RemoteConfig] " + name() + " has no RemoteVariableInfoSO: every value is the built-in default");
        return;
    }
    // Taken by reference because the index keeps the address of each entry.
    for (RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
        const std::string key = ToString(info.Type);
        if (key.empty()) {
            engine::Log::Error(engine::Format("[RemoteConfig] {0}: entry {1} has no known key ({2})",
                                              _remoteVariableInfoSO->name, info.Name, static_cast<int>(info.Type)));
            continue;
        }
        info.LoadData();
        // Points into the asset's vector: adding or removing entries after this would leave the
        // pointers dangling. If two entries share a key, the later one answers reads.
        _remoteVariables[key] = &info;
    }
}

void RemoteConfigControl::OnEnable() { CloudServiceManager::OnInitDone.Add(this, &RemoteConfigControl::Init); }

void RemoteConfigControl::OnDisable() { CloudServiceManager::OnInitDone.Remove(this, &RemoteConfigControl::Init); }

RemoteValue RemoteConfigControl::GetValue(EnumRemoteVarible typeRemoteVarible) const {
    const std::string key = ToString(typeRemoteVarible);
    auto it = _remoteVariables.find(key);
    if (it == _remoteVariables.end()) {
        engine::Log::Warning(engine::Format("[RemoteConfig] No remote value {0} ({1})", key,
                                            static_cast<int>(typeRemoteVarible)));
        return {};
    }
    // Reads the live entry, so a value changes for callers as soon as FetchComplete has set it.
    return it->second->GetValue();
}

void RemoteConfigControl::Init() {
    if (!_remoteVariableInfoSO) return;
    std::map<std::string, kit::DefaultValue> defaults;
    for (const RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
        const std::string key = ToString(info.Type);
        if (key.empty()) continue;
        std::visit(
            [&](const auto& v) {
                // An entry whose type is none of the four yields monostate, which has no default
                // to hand over and is left out.
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) defaults[key] = v;
            },
            info.GetDefault());
    }
    engine::Log::Info("RemoteConfig configured and ready!");
    kit::RemoteConfig& client = kit::Kit::Get().remoteConfig;
    client.SetDefaults(defaults);
    engine::Log::Info("Fetching data...");
    // The fetch can outlive this component; the callback does nothing if the reference has become
    // empty.
    engine::Ref<RemoteConfigControl> self = this;
    client.Fetch(0.0, [self](kit::FetchTaskState state) {
        if (self) self->FetchComplete(state);
    });
}

void RemoteConfigControl::FetchComplete(kit::FetchTaskState fetchTask) {
    // The task state is only logged. What happens to the values depends on the client's last fetch
    // status below.
    switch (fetchTask) {
        case kit::FetchTaskState::Canceled: engine::Log::Info("Fetch canceled."); break;
        case kit::FetchTaskState::Faulted: engine::Log::Info("Fetch encountered an error."); break;
        case kit::FetchTaskState::Completed: engine::Log::Info("Fetch completed successfully!"); break;
    }
    kit::RemoteConfig& client = kit::Kit::Get().remoteConfig;
    const kit::FetchInfo& info = client.info();
    switch (info.lastFetchStatus) {
        case kit::LastFetchStatus::Success:
            // Activation comes before the loop, so the entries are filled from what the client
            // holds after it.
            client.Activate();
            engine::Log::Info(engine::Format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToIso8601()));
            if (_remoteVariableInfoSO) {
                for (RemoteVariableInfo& entry : _remoteVariableInfoSO->RemoteVariableInfos()) {
                    const std::string key = ToString(entry.Type);
                    if (key.empty()) continue;
                    // Memory first, then the save store: SaveData writes the value just set, and
                    // the next run's Awake loads it. On a failed or pending fetch neither step
                    // runs and the entries keep their cached or default values.
                    entry.SetValue(client.GetValue(key));
                    entry.SaveData();
                }
            }
            break;
        case kit::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == kit::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + info.throttledEndTime.ToIso8601());
            else
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case kit::LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
    }
    // Raised last, so listeners that read a value on success get the new one. They also run after
    // a failure and cannot take the event as proof of fresh data.
    OnFetchDone.Invoke();
}

void RemoteConfigControl::Reflect(engine::TypeInfo<RemoteConfigControl>& t) {
    t.Base<engine::Component>();
    // Only the table is reflected; the index holds raw pointers and is rebuilt by Awake.
    t.Field("_remoteVariableInfoSO", &RemoteConfigControl::_remoteVariableInfoSO);
}

ENGINE_REGISTER_TYPE(RemoteConfigControl, "RemoteConfigControl")

// ------------------------------------------------------------ typed reads --

namespace {
// Finds a value in two steps: the controller's table, then the default of the built-in one.
RemoteValue Read(EnumRemoteVarible key) {
    if (RemoteConfigControl* rc = RemoteConfigControl::Instance.get()) {
        // Looking in the index first keeps GetValue from logging a warning for a key the table
        // lacks.
        if (rc->remoteVariables().count(ToString(key))) return rc->GetValue(key);
    }
    // Created on the first fallback and kept for the rest of the process.
    static const std::shared_ptr<RemoteVariableInfoSO> builtIn = RemoteVariableInfoSO::CreateDefault();
    for (const RemoteVariableInfo& info : builtIn->RemoteVariableInfos())
        if (info.Type == key) return info.GetDefault();
    // Neither table lists the key; the typed functions turn this into false, 0 or an empty string.
    return {};
}
}  // namespace

bool RemoteBool(EnumRemoteVarible key) {
    RemoteValue v = Read(key);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    // An integer entry can serve as a switch: 0 is off, and 1 or -1 is on. Doubles and strings
    // read as false.
    if (auto* l = std::get_if<int64_t>(&v)) return *l != 0;
    return false;
}

int64_t RemoteLong(EnumRemoteVarible key) {
    RemoteValue v = Read(key);
    if (auto* l = std::get_if<int64_t>(&v)) return *l;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}

double RemoteDouble(EnumRemoteVarible key) {
    RemoteValue v = Read(key);
    // Booleans are not converted here: true reads as 0, while RemoteLong gives 1 for it.
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* l = std::get_if<int64_t>(&v)) return static_cast<double>(*l);
    return 0;
}

std::string RemoteString(EnumRemoteVarible key) {
    RemoteValue v = Read(key);
    // No conversion to text: a number or bool entry reads as an empty string.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}
