/*
 * Declares a leaf tool that refers to an L3_Path and has room for a DragSC and a DragSC_V2 side by
 * side.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Core/DragSC_V2.h"
#include "game/Outdoor/DragSC.h"
#include "game/Outdoor/L3_Leaves.h"

class L3_Path;

// L3P leaves blower (outdoor tools template): holds its scene data; every operation does nothing.
class L3P_LeavesBlower : public engine::Component {
public:
    engine::Ref<L3_Path> _pathScript;
    engine::Ref<DragSC> _dragController;
    // A separate member for the V2 type; in L3C_LeavesBlower the name _dragController itself
    // refers to a DragSC_V2.
    engine::Ref<DragSC_V2> _dragControllerV2;
    bool isRewTool = false;
    engine::Ref<L3_Leaves> leave;
    int dir = 0;
    int leavesToCollect = 0;
    int counter = 0;
    bool hasCompleted = false;

    // The underscores keep the parameters apart from the members leave and isRewTool, which the
    // empty body does not assign.
    void BlowOffLeave(engine::Ref<L3_Leaves> _leave, bool _isRewTool);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3P_LeavesBlower>& t);
};
