/*
 * Registers a component with one canvas scaler reference and an empty Awake.
 */
#include "game/Template/MultiRez.h"

void MultiRez::Awake() {}

void MultiRez::Reflect(engine::TypeInfo<MultiRez>& t) {
    t.Base<engine::Component>();
    t.Field("canvasObj", &MultiRez::canvasObj);
}

ENGINE_REGISTER_TYPE(MultiRez, "MultiRez")
