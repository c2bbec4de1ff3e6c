#pragma once
#include "game/Core/DragSC_V2.h"

// The garden path's grass cutter: its blade animation runs while it is held.
class L3P_GrassCutterDrag : public DragSC_V2 {
public:
    engine::Ref<engine::Animator> cutterAnim;

    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3P_GrassCutterDrag>& t);
};
