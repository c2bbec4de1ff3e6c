#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragSC_V2.h"
#include "game/Outdoor/L3_Leaves.h"

class L3_Car;

// L3C leaves blower (outdoor tools template): holds its scene data; every operation does nothing.
class L3C_LeavesBlower : public engine::Component {
public:
    engine::Ref<L3_Car> _pathScript;
    engine::Ref<DragSC_V2> _dragController;
    bool isRewTool = false;
    engine::Ref<L3_Leaves> leave;
    int dir = 0;
    int leavesToCollect = 0;
    int counter = 0;
    bool hasCompleted = false;

    void BlowOffLeave(engine::Ref<L3_Leaves> _leave);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3C_LeavesBlower>& t);
};
