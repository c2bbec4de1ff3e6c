/*
 * Registers the component and exposes its two settings, devKey and appID, by name to the scene
 * data.
 */
#include "game/Analytics/AttributionManager.h"

void AttributionManager::Reflect(engine::TypeInfo<AttributionManager>& t) {
    t.Base<engine::Component>();
    t.Field("devKey", &AttributionManager::devKey);
    t.Field("appID", &AttributionManager::appID);
}

ENGINE_REGISTER_TYPE(AttributionManager, "AttributionManager")
