#pragma once
#include "game/Core/DragSC_V2.h"

// The house front's water nozzle: the spray effect plays while the nozzle
// is held; the release pauses it and hides it.
class L3_WaterNozzle : public DragSC_V2 {
public:
    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3_WaterNozzle>& t);
};
