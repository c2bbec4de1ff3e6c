#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's soap pump: the tip shows from a begun touch until the
// release; while held the handle pumps and the foam effect plays, and the
// release pauses the effect and hides it.
class L3_SoapPump : public DragSC_V2 {
public:
    engine::Ref<engine::Animator> handleAnimator;

    void BeginDrag() override;
    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_SoapPump>& t);
};
