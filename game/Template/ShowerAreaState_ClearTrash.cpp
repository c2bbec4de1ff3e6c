/*
 * Registers a component with its base alone; it has no fields or methods to publish, and its
 * lifecycle overrides are empty.
 */
#include "game/Template/ShowerAreaState_ClearTrash.h"

void ShowerAreaState_ClearTrash::Start() {}
void ShowerAreaState_ClearTrash::Update() {}

void ShowerAreaState_ClearTrash::Reflect(engine::TypeInfo<ShowerAreaState_ClearTrash>& t) {
    t.Base<engine::Component>();
}

ENGINE_REGISTER_TYPE(ShowerAreaState_ClearTrash, "ShowerAreaState_ClearTrash")
