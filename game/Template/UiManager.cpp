/*
 * Registers a component that has no fields or methods of its own.
 */
#include "game/Template/UiManager.h"

void UiManager::Reflect(engine::TypeInfo<UiManager>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(UiManager, "UiManager")
