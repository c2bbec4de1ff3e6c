#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// Rewarded-ad unlock of an outdoor level (shell template): holds its scene data; every operation does nothing.
class RewOutDoorLevel : public engine::Component {
public:
    std::string customEventName;
    std::string unlockPrefString;
    engine::Ref<engine::Button> targetBtn;
    engine::Ref<engine::GameObject> selectedIcon;
    bool isFree = false;

    void CallRewardedVideoAd();
    void VideoWatches();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<RewOutDoorLevel>& t);
};
