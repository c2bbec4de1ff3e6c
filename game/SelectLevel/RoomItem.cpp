/*
 * Applies an item's saved look when its room object is activated: StoredLook validates the saved
 * number, and OnEnable swaps the visuals, updates the level button's icon and handles the first
 * completion.
 */
#include "game/SelectLevel/RoomItem.h"

#include "engine/core/Log.h"
#include "game/GameCore/Helper.h"
#include "game/SelectLevel/LevelButton.h"

int RoomItem::StoredLook(size_t lookCount) const {
    if (!ItemData) {
        engine::Log::Error(name() + ": ItemData is not set");
        return 0;
    }
    // Looks count from 1, with 0 for none. With three looks, 1 to 3 pass, while 4 or -1 is logged
    // and becomes 0.
    const int k = Helper::GetCompleteVisualSelect(ItemData->id);
    if (k == 0) return 0;
    if (k < 0 || static_cast<size_t>(k) > lookCount) {
        // Bad data must not hide the item: the room keeps its initial state.
        engine::Log::Error(engine::Format("{0}: stored look {1} of item '{2}' is not one of its {3} finished looks",
                                          name(), k, ItemData->id, lookCount));
        return 0;
    }
    return k;
}

void RoomItem::OnEnable() {
    const int k = StoredLook(_visual.size());
    if (k == 0) return;

    if (oldVisual) oldVisual->SetActive(false);
    if (levelButton) levelButton->ShowCompleteIcon();
    // Clears every look first so that only the chosen one ends up on; look 2 is entry 1.
    for (auto& v : _visual)
        if (v) v->SetActive(false);
    if (auto& look = _visual[static_cast<size_t>(k - 1)]) look->SetActive(true);

    if (Helper::IsFirstComplete(ItemData->id)) {
        if (respawmEffect) {
            respawmEffect->gameObject().SetActive(true);
            respawmEffect->Play();
        }
        // Called even without an effect assigned, so the first completion is recorded either way.
        Helper::FirstCompleted(ItemData->id);
    }
}

void RoomItem::Reflect(engine::TypeInfo<RoomItem>& t) {
    t.Base<engine::Component>();
    t.Field("ItemData", &RoomItem::ItemData);
    t.Field("oldVisual", &RoomItem::oldVisual);
    t.Field("_visual", &RoomItem::_visual);
    t.Field("levelButton", &RoomItem::levelButton);
    t.Field("respawmEffect", &RoomItem::respawmEffect);
}

ENGINE_REGISTER_TYPE(RoomItem, "RoomItem")
