/*
 * Registers a component whose mouse-down handler is empty and which adds no reflected fields.
 */
#include "game/Template/ThumbDestroyer.h"

void ThumbDestroyer::OnMouseDown() {}

void ThumbDestroyer::Reflect(engine::TypeInfo<ThumbDestroyer>& t) {
    t.Base<engine::Component>();
}

ENGINE_REGISTER_TYPE(ThumbDestroyer, "ThumbDestroyer")
