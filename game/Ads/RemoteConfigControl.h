#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Ads/RemoteVariableInfoSO.h"

namespace kit {
enum class FetchTaskState;
}

// The remote values of the kit: cached in the save store between runs,
// fetched once the analytics client is ready, announced by OnFetchDone.
class RemoteConfigControl : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigControl> Instance;
    // Raised once for every completed fetch, whatever its outcome.
    static inline engine::Event<> OnFetchDone;

    std::shared_ptr<RemoteVariableInfoSO> _remoteVariableInfoSO;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The current value of the key, in the entry's type; empty when the
    // table does not list the key (logged).
    RemoteValue GetValue(EnumRemoteVarible typeRemoteVarible) const;
    // Starts the fetch (on CloudServiceManager::OnInitDone).
    void Init();
    void FetchComplete(kit::FetchTaskState fetchTask);

    const std::map<std::string, RemoteVariableInfo*>& remoteVariables() const { return _remoteVariables; }

    static void Reflect(engine::TypeInfo<RemoteConfigControl>& t);

private:
    // Entries of the asset by key name (the asset's own records).
    std::map<std::string, RemoteVariableInfo*> _remoteVariables;
};

// Typed reads of the current remote values, for the kit's components. With
// no RemoteConfigControl, or a key its table lacks, the game's default table
// answers.
bool RemoteBool(EnumRemoteVarible key);
int64_t RemoteLong(EnumRemoteVarible key);
double RemoteDouble(EnumRemoteVarible key);
std::string RemoteString(EnumRemoteVarible key);
