/*
 * Registers a component type that adds no fields or methods.
 */
#include "game/SelectLevel/RoomManager.h"

void RoomManager::Reflect(engine::TypeInfo<RoomManager>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(RoomManager, "RoomManager")
