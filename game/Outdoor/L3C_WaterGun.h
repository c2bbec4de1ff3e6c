#pragma once
#include "game/Core/DragSC_V2.h"

// The car's water gun: its tip shows from a begun touch until the release.
class L3C_WaterGun : public DragSC_V2 {
public:
    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3C_WaterGun>& t);
};
