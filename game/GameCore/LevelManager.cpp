/*
 * Tracks which items and levels are done, in the shared ItemData flags and in Prefs. Awake fills
 * the flags for the active room from the saved keys. CompleteItem sets a flag and its key, then
 * uses the flags to decide whether the level's own key is due. The scene getters read only those
 * level keys, so they do not depend on which flags are loaded.
 */
#include "game/GameCore/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"

void LevelManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;

    const std::string active = engine::SceneManager::GetActiveScene().name();
    for (const auto& level : allLevels) {
        if (!level || level->sceneName != active) continue;
        // The saved key overrides whatever value the asset came with; no key means not completed.
        for (const auto& item : level->items)
            if (item) item->isCompleted = engine::Prefs::GetInt("ItemComplete_" + item->id, 0) == 1;
        return;
    }
}

void LevelManager::CompleteItem(const std::string& itemId) {
    LevelData* owner = nullptr;
    ItemData* found = nullptr;
    for (const auto& level : allLevels) {
        if (!level) continue;
        for (const auto& item : level->items)
            if (item && item->id == itemId) {
                owner = level.get();
                found = item.get();
                break;
            }
        // The inner break leaves only the item loop, so this one ends the search at the first
        // match.
        if (owner) break;
    }
    if (!owner) {
        engine::Log::Error("Không tìm thấy level chứa item id: " + itemId);
        return;
    }
    // Set before the check below so that this item counts too: with two of three already flagged,
    // the third completes the level.
    found->isCompleted = true;
    engine::Prefs::SetInt("ItemComplete_" + itemId, 1);

    for (const auto& item : owner->items)
        if (item && !item->isCompleted) return;
    engine::Log::Info("LEVEL COMPLETE: " + owner->sceneName);
    engine::Prefs::SetInt("LevelComplete_" + owner->sceneName, 1);
}

std::optional<std::string> LevelManager::GetFirstUncompletedLevelScene() const {
    for (const auto& level : allLevels)
        if (level && engine::Prefs::GetInt("LevelComplete_" + level->sceneName, 0) == 0) return level->sceneName;
    return std::nullopt;
}

std::optional<std::string> LevelManager::GetSceneToOpen() const {
    if (auto next = GetFirstUncompletedLevelScene()) return next;
    // Walks backwards to find the last entry that is not null.
    for (auto it = allLevels.rbegin(); it != allLevels.rend(); ++it)
        if (*it) {
            engine::Log::Info("[LevelManager] Every level is complete: opening the last room, " + (*it)->sceneName);
            return (*it)->sceneName;
        }
    // Also reached when the list holds nothing but null entries.
    engine::Log::Error("[LevelManager] No level to open: allLevels is empty");
    return std::nullopt;
}

void LevelManager::Reflect(engine::TypeInfo<LevelManager>& t) {
    t.Base<engine::Component>();
    t.Field("allLevels", &LevelManager::allLevels);
    t.Method("CompleteItem", &LevelManager::CompleteItem);
}

ENGINE_REGISTER_TYPE(LevelManager, "LevelManager")
