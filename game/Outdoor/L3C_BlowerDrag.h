#pragma once
#include "game/Core/DragSC_V2.h"

// The car's blower, played like the house and path blowers: its tip shows
// from a begun touch until the release.
class L3C_BlowerDrag : public DragSC_V2 {
public:
    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3C_BlowerDrag>& t);
};
