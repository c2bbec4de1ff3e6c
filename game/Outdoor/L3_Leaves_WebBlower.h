#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/Core/DragSC_V2.h"
#include "game/Outdoor/DragSC.h"
#include "game/Outdoor/L3_Leaves.h"
#include "game/Outdoor/L3_Web.h"

// The blower's nozzle (a trigger collider on the tool). A cobweb it touches
// is sucked into the nozzle while it shrinks, then removed; a fallen leaf it
// touches is blown away from it while it shrinks, then removed. The
// rewarded blower works faster and blows further.
class L3_Leaves_WebBlower : public engine::Component {
public:
    engine::Ref<DragSC> _dragController;         // not read
    engine::Ref<DragSC_V2> _dragControllerV2;    // not read
    bool isRewTool = false;
    float blowForce = 2;
    float suckSpeed = 3;
    float disappearTime = 0.4f;   // not read

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // One per contact: the web moves to where the nozzle was at the contact
    // (suckSpeed times faster than it shrinks) and is gone after 0.5 s
    // (0.25 s for the rewarded blower).
    engine::Routine BlowOffWeb(engine::Ref<L3_Web> web);
    // 0.4 s: the leaf moves away from the nozzle by 1.5 units (2.5 for the
    // rewarded blower) while it shrinks, then it is removed.
    engine::Routine BlowOffLeaf(engine::Ref<L3_Leaves> leaf);

    static void Reflect(engine::TypeInfo<L3_Leaves_WebBlower>& t);
};
