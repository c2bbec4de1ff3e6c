/*
 * Registers a component with one reflected object reference; its trigger callback has an empty
 * body and leaves that object's state alone.
 */
#include "game/Template/WaterDrippingToiletEnabler.h"

void WaterDrippingToiletEnabler::OnTriggerEnter2D(engine::Collider2D&) {}

void WaterDrippingToiletEnabler::Reflect(engine::TypeInfo<WaterDrippingToiletEnabler>& t) {
    t.Base<engine::Component>();
    t.Field("RespectiveWaterDripping", &WaterDrippingToiletEnabler::RespectiveWaterDripping);
}

ENGINE_REGISTER_TYPE(WaterDrippingToiletEnabler, "WaterDrippingToiletEnabler")
