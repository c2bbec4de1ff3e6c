#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

class ToolAnimator2D;

// Shower area step of the template shower area (clean dirt): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ShowerArea_CleanDirt : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;
    bool isAlreadyTransitioning = false;
    engine::Ref<ToolAnimator2D> rewardedToolAnimator;
    bool isRewarded = false;
    std::vector<engine::Ref<engine::GameObject>> rewardedToolThings;
    std::vector<engine::Ref<engine::GameObject>> freeToolThings;
    engine::Ref<engine::GameObject> toolsPanel;
    engine::Ref<engine::GameObject> floatedRewarded;
    engine::Ref<engine::GameObject> BG;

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
    void AllScratchCardSurfaceCleaned();
    void DirtIsCleaned();

    static void Reflect(engine::TypeInfo<ShowerArea_CleanDirt>& t);
};
