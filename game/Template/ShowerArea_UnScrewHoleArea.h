#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InertKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Shower area step of the template shower area (un screw hole area): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ShowerArea_UnScrewHoleArea : public engine::Component, public ILevelState {
public:
    float cleaningProgress = 0.0f;
    float stateTransitionDelay = 0.0f;
    bool isAlreadyTransitioning = false;
    bool isRewarded = false;
    std::vector<engine::Ref<engine::GameObject>> rewardedToolThings;
    std::vector<engine::Ref<engine::GameObject>> freeToolThings;
    engine::Ref<engine::GameObject> toolsPanel;
    engine::Ref<engine::GameObject> floatedRewarded;
    engine::Ref<engine::TweenAnimation> nail1;
    engine::Ref<engine::TweenAnimation> nail2;

    void OnEnter() override;
    void ResetStateAfterDelay();
    void OnExit() override;
    void OnClickFree();
    void OnClickRewarded();
    void EnableRespectiveToolSettings();
    void EnableFreeToolThings();
    void EnableRewardedToolThings();
    void DisableFreeToolThings();
    void DisableRewardedToolThings();
    void AllScrewsOpenedCleaned();

    static void Reflect(engine::TypeInfo<ShowerArea_UnScrewHoleArea>& t);
};
