#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/ToolType.h"

// An option button: its click list alone, or (the "reward" form, which
// shows no ad) its click list and then a pick of its kind.
class RippleButtonOption : public engine::Component {
public:
    engine::CallbackList m_OnClick;
    ToolType toolType = ToolType::Blower_Rew;

    void OnToolFree();
    void OnToolReward();

    static void Reflect(engine::TypeInfo<RippleButtonOption>& t);
};
