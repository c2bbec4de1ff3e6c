/*
 * Marks a piece as collected by recording its holder and setting a flag; MakeItemStatic does not
 * move or reparent the piece, so the caller has to.
 */
#include "game/Outdoor/L3Pool_Trash.h"

void L3Pool_Trash::MakeItemStatic(engine::Ref<engine::GameObject> holder) {
    netPos = holder;
    isStatic = true;
}

void L3Pool_Trash::Reflect(engine::TypeInfo<L3Pool_Trash>& t) {
    t.Base<engine::Component>();
    t.Field("floatingItem", &L3Pool_Trash::floatingItem);
    t.Field("netPos", &L3Pool_Trash::netPos);
    t.Field("isStatic", &L3Pool_Trash::isStatic);
    t.Method("MakeItemStatic", &L3Pool_Trash::MakeItemStatic);
}

ENGINE_REGISTER_TYPE(L3Pool_Trash, "L3Pool_Trash")
