#pragma once
#include "engine/core/Reflect.h"
#include "game/Outdoor/DragSC.h"

// L3B polish cloth (outdoor tools template), on the older drag base; what it declares does nothing.
class L3B_PolishCloth : public DragSC {
public:
    void BeginDrag() override;
    void DoDrag() override;
    void EndDrag() override;

    static void Reflect(engine::TypeInfo<L3B_PolishCloth>& t);
};
