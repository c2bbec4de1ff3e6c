#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/GameCore/ItemData.h"

// One level: a room scene and the items restored in it.
class LevelData : public engine::Asset {
public:
    // The room scene; also the suffix of the level's key.
    std::string sceneName;
    // In room order.
    std::vector<std::shared_ptr<ItemData>> items;
    // Kept with the data; nothing reads or writes it.
    int32_t completedItemCount = 0;

    static void Reflect(engine::TypeInfo<LevelData>& t);
};
