/*
 * Registers the component type with its engine base and nothing more.
 */
#include "game/Ads/AmazonManager.h"

void AmazonManager::Reflect(engine::TypeInfo<AmazonManager>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(AmazonManager, "AmazonManager")
