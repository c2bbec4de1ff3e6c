#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// Rewarded-ad skip button (shell template): holds its scene data; every operation does nothing.
class RewSkip : public engine::Component {
public:
    std::string customEventName;
    engine::Ref<engine::Button> targetBtn;
    bool isAllowToShowRewClick = false;
    bool isFree = false;
    engine::Ref<engine::GameObject> rewardedIcon;
    engine::Ref<engine::GameObject> selectedIcon;

    void CallRewardedVideoAd();
    void VideoWatches();
    void RemoveThisRewarded();

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<RewSkip>& t);
};
