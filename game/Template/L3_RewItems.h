#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

// L3 rew items (outdoor levels template): holds its scene data; every operation does nothing.
class L3_RewItems : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    std::string customEventName;
    std::string unlockPrefString;

    void CallRewardedVideoAd();
    void VideoWatches();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<L3_RewItems>& t);
};
