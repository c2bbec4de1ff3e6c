#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/StateName.h"

// The tool buttons of one step inside the shared panel; MyPanel shows the
// group whose name a ChangeState notice carries.
class RippleButtonToolGroup : public engine::Component {
public:
    StateName stateName = StateName::NULL_;

    // Hides the group (bound to its buttons' click lists).
    void onClickCompleted();

    static void Reflect(engine::TypeInfo<RippleButtonToolGroup>& t);
};
