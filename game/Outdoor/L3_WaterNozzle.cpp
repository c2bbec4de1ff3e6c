/*
 * Switches the spray effect before handing over to the base drag steps: active before Play,
 * inactive after Pause.
 */
#include "game/Outdoor/L3_WaterNozzle.h"

void L3_WaterNozzle::DoDrag() {
    par->gameObject().SetActive(true);
    par->Play();
    DragSC_V2::DoDrag();
}

void L3_WaterNozzle::EndDrag() {
    par->Pause();
    par->gameObject().SetActive(false);
    DragSC_V2::EndDrag();
}

void L3_WaterNozzle::Reflect(engine::TypeInfo<L3_WaterNozzle>& t) { t.Base<DragSC_V2>(); }

ENGINE_REGISTER_TYPE(L3_WaterNozzle, "L3_WaterNozzle")
