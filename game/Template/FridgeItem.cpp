/*
 * Describes the item for reflection: an id and two state objects. Neither a trigger contact nor
 * EnableIcon switches those objects on or off.
 */
#include "game/Template/FridgeItem.h"

void FridgeItem::EnableIcon(engine::Ref<engine::GameObject>) {}
void FridgeItem::OnTriggerEnter2D(engine::Collider2D&) {}

void FridgeItem::Reflect(engine::TypeInfo<FridgeItem>& t) {
    t.Base<engine::Component>();
    t.Field("Id", &FridgeItem::Id);
    t.Field("fillState", &FridgeItem::fillState);
    t.Field("mockUpState", &FridgeItem::mockUpState);
    t.Method("EnableIcon", &FridgeItem::EnableIcon);
}

ENGINE_REGISTER_TYPE(FridgeItem, "FridgeItem")
