#pragma once
#include "engine/core/Reflect.h"
#include "game/Outdoor/DragSC.h"

// L3C welding (outdoor tools template), on the older drag base; what it declares does nothing.
class L3C_Welding : public DragSC {
public:
    void BeginDrag() override;
    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3C_Welding>& t);
};
