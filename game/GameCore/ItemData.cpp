/*
 * Registers the item asset and its two fields under their data names.
 */
#include "game/GameCore/ItemData.h"

void ItemData::Reflect(engine::TypeInfo<ItemData>& t) {
    t.Base<engine::Asset>();
    t.Field("id", &ItemData::id);
    t.Field("isCompleted", &ItemData::isCompleted);
}

ENGINE_REGISTER_TYPE(ItemData, "ItemData")
