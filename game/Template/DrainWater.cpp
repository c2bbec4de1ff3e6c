/*
 * Describes a component that refers to a Plunger, an object and a collider, and gives its mouse
 * hook an empty body.
 */
#include "game/Template/DrainWater.h"

#include "game/Template/Plunger.h"

void DrainWater::OnMouseDown() {}

void DrainWater::Reflect(engine::TypeInfo<DrainWater>& t) {
    t.Base<engine::Component>();
    t.Field("plungerRef", &DrainWater::plungerRef);
    t.Field("tutorialThumb", &DrainWater::tutorialThumb);
    t.Field("watterPlungeCollider", &DrainWater::watterPlungeCollider);
}

ENGINE_REGISTER_TYPE(DrainWater, "DrainWater")
