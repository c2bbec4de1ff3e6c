/*
 * Registers the level asset with its scene name, item list and count under their data names.
 */
#include "game/GameCore/LevelData.h"

void LevelData::Reflect(engine::TypeInfo<LevelData>& t) {
    t.Base<engine::Asset>();
    t.Field("sceneName", &LevelData::sceneName);
    t.Field("items", &LevelData::items);
    t.Field("completedItemCount", &LevelData::completedItemCount);
}

ENGINE_REGISTER_TYPE(LevelData, "LevelData")
