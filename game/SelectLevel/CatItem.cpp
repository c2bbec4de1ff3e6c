/*
 * Swaps the cat's old visual for its stored look on activation and plays the respawn effect on the
 * first completion, reusing the base class's check of the stored number.
 */
#include "game/SelectLevel/CatItem.h"

#include "game/GameCore/Helper.h"

void CatItem::OnEnable() {
    const int k = StoredLook(_visualList.size());
    if (k == 0) return;

    if (_oldVisual) _oldVisual->SetActive(false);
    // StoredLook was given this list's size, so k - 1 is in range.
    if (auto& look = _visualList[static_cast<size_t>(k - 1)]) look->SetActive(true);

    if (Helper::IsFirstComplete(ItemData->id)) {
        // Played where it is: the cat's effect is not switched on here.
        if (respawmEffect) respawmEffect->Play();
        Helper::FirstCompleted(ItemData->id);
    }
}

void CatItem::Reflect(engine::TypeInfo<CatItem>& t) {
    t.Base<RoomItem>();
    t.Field("_oldVisual", &CatItem::_oldVisual);
    t.Field("_visualList", &CatItem::_visualList);
}

ENGINE_REGISTER_TYPE(CatItem, "CatItem")
