#pragma once
#include "engine/core/Reflect.h"

// Sink state rewarded tap fix (kitchen template): holds its scene data; every operation does nothing.
class SinkState_RewardedTapFix : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<SinkState_RewardedTapFix>& t);
};
