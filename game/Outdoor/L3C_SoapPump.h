#pragma once
#include "game/Core/DragSC_V2.h"

// The car's soap pump: its tip shows from a begun touch until the release.
class L3C_SoapPump : public DragSC_V2 {
public:
    // Configuration that no step reads.
    engine::Ref<engine::Animator> handleAnimator;

    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3C_SoapPump>& t);
};
