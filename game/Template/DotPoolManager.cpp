/*
 * Gives the component empty operations and lists part of its data by name.
 */
#include "game/Template/DotPoolManager.h"

// Returns a default-constructed reference on each call, without looking at either container.
engine::Ref<engine::GameObject> DotPoolManager::GetDot() { return {}; }
void DotPoolManager::ReturnDot(engine::Ref<engine::GameObject>) {}
void DotPoolManager::ResetAllDots() {}
void DotPoolManager::Awake() {}

void DotPoolManager::Reflect(engine::TypeInfo<DotPoolManager>& t) {
    t.Base<engine::Component>();
    // The availableDots queue and the static Instance are not listed, nor is GetDot.
    t.Field("preplacedDots", &DotPoolManager::preplacedDots);
    t.Method("ReturnDot", &DotPoolManager::ReturnDot);
    t.Method("ResetAllDots", &DotPoolManager::ResetAllDots);
}

ENGINE_REGISTER_TYPE(DotPoolManager, "DotPoolManager")
