#pragma once
#include <vector>

#include "game/SelectLevel/RoomItem.h"

// The cat's room object: its own visuals in place of the base's; the other
// looks keep the state the scene gave them and the button's badge is left alone.
class CatItem : public RoomItem {
public:
    engine::Ref<engine::GameObject> _oldVisual;
    std::vector<engine::Ref<engine::GameObject>> _visualList;   // entry k-1 is look k

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<CatItem>& t);
};
