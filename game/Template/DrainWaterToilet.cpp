/*
 * Resembles DrainWater but refers to a PlungerToilet and also overrides the trigger hook.
 */
#include "game/Template/DrainWaterToilet.h"

#include "game/Template/PlungerToilet.h"

void DrainWaterToilet::OnMouseDown() {}
// The collider arrives by reference and is left unnamed, since the body does not read it.
void DrainWaterToilet::OnTriggerEnter2D(engine::Collider2D&) {}

void DrainWaterToilet::Reflect(engine::TypeInfo<DrainWaterToilet>& t) {
    t.Base<engine::Component>();
    t.Field("plungerRef", &DrainWaterToilet::plungerRef);
    t.Field("tutorialThumb", &DrainWaterToilet::tutorialThumb);
    t.Field("watterPlungeCollider", &DrainWaterToilet::watterPlungeCollider);
}

ENGINE_REGISTER_TYPE(DrainWaterToilet, "DrainWaterToilet")
