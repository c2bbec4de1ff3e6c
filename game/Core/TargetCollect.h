#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/OutlineIndicator.h"

// Switches on a set of highlights when its step starts.
class TargetCollect : public engine::Component {
public:
    std::vector<engine::Ref<OutlineIndicator>> outlineCollect;

    void Start() override;

    static void Reflect(engine::TypeInfo<TargetCollect>& t);
};
