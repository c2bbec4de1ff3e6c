#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

// Water dripping toilet enabler (bathroom template): holds its scene data; every operation does nothing.
class WaterDrippingToiletEnabler : public engine::Component {
public:
    engine::Ref<engine::GameObject> RespectiveWaterDripping;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeInfo<WaterDrippingToiletEnabler>& t);
};
