#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Outdoor/DragSC.h"

class L3_Car;

// L3C welding tip (outdoor tools template): holds its scene data; every operation does nothing.
class L3C_WeldingTip : public engine::Component {
public:
    engine::Ref<L3_Car> _script;
    engine::Ref<DragSC> _dragController;

    void OnTriggerStay2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<L3C_WeldingTip>& t);
};
