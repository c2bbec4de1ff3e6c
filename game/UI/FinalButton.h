#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

// One finished-look choice at the end of an item scene: completes the item,
// stores the look and goes back to the room, optionally behind a rewarded ad.
class FinalButton : public engine::Component {
public:
    std::string id;           // the item's ItemData id
    int32_t index = 0;        // the look this button stands for, 1-based
    std::string backTo;       // the room scene
    bool isAdsOption = false;

    void OnSelect();

    void OnPointerDown(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeInfo<FinalButton>& t);

private:
    void Select();
};
