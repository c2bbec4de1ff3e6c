/*
 * Drives one slot's outline: EnableHint sets it blinking, and PlaceDercod fades it out, switches
 * the decoration on and adds one to the manager's count.
 */
#include "game/FirePlace/DecorItem.h"

#include "engine/tween/Tweens.h"
#include "game/FirePlace/DecorManager.h"

void DecorItem::EnableHint() {
    if (!hintRenderer) return;
    engine::SpriteRenderer& hint = *hintRenderer;
    hint.SetEnabled(true);
    // Both the manager and the piece start the blink; one loop is enough.
    engine::tween::Kill(hint);
    engine::tween::Fade(hint, 0.5f, 1.0f).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void DecorItem::PlaceDercod() {
    if (hintRenderer) {
        // The blink never ends by itself, so it is killed first; otherwise it and the fade would
        // both be writing the same alpha.
        engine::tween::Kill(*hintRenderer);
        engine::tween::Fade(*hintRenderer, 0.0f, 0.2f);
    }
    if (dercord) dercord->SetActive(true);
    if (manager) manager->OnPlace();
}

void DecorItem::Reflect(engine::TypeInfo<DecorItem>& t) {
    t.Base<engine::Component>();
    t.Field("hintRenderer", &DecorItem::hintRenderer);
    t.Field("dercord", &DecorItem::dercord);
    t.Field("manager", &DecorItem::manager);
    t.Method("EnableHint", &DecorItem::EnableHint);
    t.Method("PlaceDercod", &DecorItem::PlaceDercod);
}

ENGINE_REGISTER_TYPE(DecorItem, "DecorItem")
