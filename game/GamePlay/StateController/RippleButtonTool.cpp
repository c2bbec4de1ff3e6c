/*
 * Turns a button click into a tool pick on the scene's ToolSelectionManager, either directly or
 * from the callback of a rewarded ad. Both ways run the click list before the pick.
 */
#include "game/GamePlay/StateController/RippleButtonTool.h"

#include "game/Ads/AdsManager.h"
#include "game/GamePlay/StateController/ToolSelectionManager.h"

// Static, so RippleButtonOption can send a pick without owning a button of this type.
void RippleButtonTool::Pick(ToolType kind) { ToolSelectionManager::Instance->SelectTool(kind); }

void RippleButtonTool::OnToolFree() {
    m_OnClick.Invoke();
    Pick(toolType);
}

void RippleButtonTool::OnToolReward() {
    // The reward may come after this button is gone: then it changes nothing.
    AdsManager::Instance->ShowRewarded(
        [self = engine::Ref<RippleButtonTool>(this)] {
            if (!self) return;
            self->m_OnClick.Invoke();
            // The kind is read when the reward arrives, not when the ad was requested.
            Pick(self->toolType);
        },
        "Tool_Reward");
}

void RippleButtonTool::Reflect(engine::TypeInfo<RippleButtonTool>& t) {
    t.Base<engine::Component>();
    t.Field("m_OnClick", &RippleButtonTool::m_OnClick);
    t.Field("toolType", &RippleButtonTool::toolType);
    t.Method("OnToolFree", &RippleButtonTool::OnToolFree);
    t.Method("OnToolReward", &RippleButtonTool::OnToolReward);
}

ENGINE_REGISTER_TYPE(RippleButtonTool, "RippleButtonTool")
