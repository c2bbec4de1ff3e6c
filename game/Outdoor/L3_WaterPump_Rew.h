#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's water pump offered behind a rewarded ad: its tip shows from a begun touch until the release.
class L3_WaterPump_Rew : public DragSC_V2 {
public:
    void BeginDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_WaterPump_Rew>& t);
};
