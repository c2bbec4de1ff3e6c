#pragma once
#include <memory>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/Ads/RemoteVariableInfo.h"

// The table of remote values the kit knows, with their defaults.
class RemoteVariableInfoSO : public engine::Asset {
public:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
    std::vector<RemoteVariableInfo>& RemoteVariableInfos() { return _remoteVariableInfos; }

    // The game's table: every key that has a reader, with its type and default.
    static std::shared_ptr<RemoteVariableInfoSO> CreateDefault();

    static void Reflect(engine::TypeInfo<RemoteVariableInfoSO>& t);
};
