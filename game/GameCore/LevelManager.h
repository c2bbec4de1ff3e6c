#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GameCore/LevelData.h"

// The level list and the completion state of items and levels. Progress
// lives in the preference store: "ItemComplete_"+id and
// "LevelComplete_"+sceneName (1 = done).
class LevelManager : public engine::Component {
public:
    // The manager created last; a later one replaces it.
    static inline engine::Ref<LevelManager> Instance;

    // Every level in game order (shared assets: all managers see one set of flags).
    std::vector<std::shared_ptr<LevelData>> allLevels;

    // Survives scene loads, takes Instance and loads the item flags of the
    // level whose room scene is active now (only that level's).
    void Awake() override;

    // Marks the item restored and saves its key; completes its level once
    // every item of the level is flagged restored in memory.
    void CompleteItem(const std::string& itemId);
    // The sceneName of the first level whose "LevelComplete_" key reads 0;
    // none when every level is complete.
    std::optional<std::string> GetFirstUncompletedLevelScene() const;

    // What the start-up loaders open: the first unfinished level, or, once
    // every level is complete, the last level's room so the finished rooms
    // can still be visited (logged). None only when there is no level.
    std::optional<std::string> GetSceneToOpen() const;

    static void Reflect(engine::TypeInfo<LevelManager>& t);
};
