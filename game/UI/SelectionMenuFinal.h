#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

// A finished-look choice that stores the look and goes back without
// completing the item.
class SelectionMenuFinal : public engine::Component {
public:
    std::string id;
    int32_t index = 0;   // 1-based look
    std::string NameBackScene;

    void OnPointerDown(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeInfo<SelectionMenuFinal>& t);
};
