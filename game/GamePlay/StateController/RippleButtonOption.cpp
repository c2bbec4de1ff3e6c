/*
 * Offers two click handlers that both run the button's click list; only OnToolReward goes on to
 * send toolType through RippleButtonTool::Pick.
 */
#include "game/GamePlay/StateController/RippleButtonOption.h"

#include "game/GamePlay/StateController/RippleButtonTool.h"

void RippleButtonOption::OnToolFree() { m_OnClick.Invoke(); }

void RippleButtonOption::OnToolReward() {
    // The click list is invoked before the pick, so its callbacks come ahead of the steps' pick
    // handlers.
    m_OnClick.Invoke();
    RippleButtonTool::Pick(toolType);
}

void RippleButtonOption::Reflect(engine::TypeInfo<RippleButtonOption>& t) {
    t.Base<engine::Component>();
    t.Field("m_OnClick", &RippleButtonOption::m_OnClick);
    t.Field("toolType", &RippleButtonOption::toolType);
    t.Method("OnToolFree", &RippleButtonOption::OnToolFree);
    t.Method("OnToolReward", &RippleButtonOption::OnToolReward);
}

ENGINE_REGISTER_TYPE(RippleButtonOption, "RippleButtonOption")
