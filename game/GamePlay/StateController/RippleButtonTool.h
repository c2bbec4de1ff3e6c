#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/ToolType.h"

// A tool button: runs its click list, then hands its kind to the scene's
// pick channel; the ad-offered form first needs an earned rewarded ad.
class RippleButtonTool : public engine::Component {
public:
    engine::CallbackList m_OnClick;
    ToolType toolType = ToolType::Blower_Rew;

    void OnToolFree();
    // Asks for the rewarded ad "Tool_Reward"; the click list and the pick
    // run only when the reward is earned.
    void OnToolReward();

    static void Reflect(engine::TypeInfo<RippleButtonTool>& t);

    // What ToolSelectionManager::SelectTool does: the scene must have one.
    static void Pick(ToolType kind);
};
