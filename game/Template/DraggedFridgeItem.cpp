/*
 * Exposes one integer, id, by name and registers the component type.
 */
#include "game/Template/DraggedFridgeItem.h"

void DraggedFridgeItem::Reflect(engine::TypeInfo<DraggedFridgeItem>& t) {
    t.Base<engine::Component>();
    t.Field("id", &DraggedFridgeItem::id);
}

ENGINE_REGISTER_TYPE(DraggedFridgeItem, "DraggedFridgeItem")
