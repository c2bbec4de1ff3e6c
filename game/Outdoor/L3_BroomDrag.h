#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's broom: the tip shows from a begun touch until the
// release; the sweeping animation (optional) runs while the broom is held.
class L3_BroomDrag : public DragSC_V2 {
public:
    engine::Ref<engine::Animator> broomAnimator;

    void BeginDrag() override;
    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_BroomDrag>& t);
};
