#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's leaf blower: its tip shows from a begun touch until the release.
class L3_BlowerDrag : public DragSC_V2 {
public:
    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_BlowerDrag>& t);
};
