#include "game/Outdoor/L3_WaterPump_Rew.h"

// Shown before the base step, so also by a touch that grabs nothing.
void L3_WaterPump_Rew::BeginDrag() {
    SetTipActive(true);
    DragSC_V2::BeginDrag();
}

void L3_WaterPump_Rew::EndDrag() {
    SetTipActive(false);
    DragSC_V2::EndDrag();
}

void L3_WaterPump_Rew::Reflect(engine::TypeInfo<L3_WaterPump_Rew>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_WaterPump_Rew, "L3_WaterPump_Rew")
