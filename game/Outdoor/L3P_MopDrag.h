#pragma once
#include "game/Core/DragSC_V2.h"

// The garden path's mop: its wiping animation runs while it is held.
class L3P_MopDrag : public DragSC_V2 {
public:
    engine::Ref<engine::Animator> broomAnimator;

    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3P_MopDrag>& t);
};
