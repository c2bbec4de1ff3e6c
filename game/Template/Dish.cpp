/*
 * Describes two references and two flags to the reflection system; the flags are separate fields,
 * so both can be set together.
 */
#include "game/Template/Dish.h"

#include "game/Template/RemoveDishes.h"

void Dish::OnMouseDown() {}

void Dish::Reflect(engine::TypeInfo<Dish>& t) {
    t.Base<engine::Component>();
    t.Field("removeDishRef", &Dish::removeDishRef);
    t.Field("isWallCloths", &Dish::isWallCloths);
    t.Field("isWallRod", &Dish::isWallRod);
    t.Field("tutorialThumbRob", &Dish::tutorialThumbRob);
}

ENGINE_REGISTER_TYPE(Dish, "Dish")
