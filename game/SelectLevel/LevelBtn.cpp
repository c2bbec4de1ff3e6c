/*
 * Works out on each activation whether a level entry is open, done and current, then applies that
 * to its lock layer, button and marker. OnEnable resolves levelIndex to a level before Refresh
 * reads it; Refresh called alone reuses the level already held. Completion lives in Prefs, one key
 * per scene name.
 */
#include "game/SelectLevel/LevelBtn.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/GameCore/LevelManager.h"

namespace {
// Only a stored 1 counts as complete; a missing key reads as 0.
bool LevelKeyIsSet(const LevelData& level) {
    return engine::Prefs::GetInt("LevelComplete_" + level.sceneName, 0) == 1;
}
}  // namespace

std::shared_ptr<LevelData> LevelBtn::LevelAt(int32_t index) const {
    if (!LevelManager::Instance) {
        engine::Log::Error(name() + ": no LevelManager to read the level list from");
        return nullptr;
    }
    const auto& levels = LevelManager::Instance->allLevels;
    // The range tests come first so that the list is indexed only with a valid position; an empty
    // slot is refused too.
    if (index < 0 || static_cast<size_t>(index) >= levels.size() || !levels[static_cast<size_t>(index)]) {
        engine::Log::Error(
            engine::Format("{0}: levelIndex {1} is not a level of the {2} in the list", name(), index, levels.size()));
        return nullptr;
    }
    return levels[static_cast<size_t>(index)];
}

void LevelBtn::Start() {
    if (buttonClickArea) buttonClickArea->onClick.AddListener(this, &LevelBtn::OnClickPlay);
}

void LevelBtn::OnEnable() {
    data = LevelAt(levelIndex);
    Refresh();
}

void LevelBtn::Refresh() {
    if (data) {
        engine::Log::Info(data->sceneName);
        isCompleted = LevelKeyIsSet(*data);
        if (levelIndex == 0) {
            isUnlocked = true;
        } else {
            // Entry 3 opens when the key of level 2 in the list is set. If that level cannot be
            // resolved, this entry stays locked.
            auto previous = LevelAt(levelIndex - 1);
            isUnlocked = previous && LevelKeyIsSet(*previous);
        }
    } else {
        // An entry without its level stays shut.
        isCompleted = false;
        isUnlocked = false;
    }
    if (lockLayer) lockLayer->SetActive(!isUnlocked);
    if (buttonClickArea) buttonClickArea->interactable = isUnlocked;
    if (selectedState)
        selectedState->SetActive(data && engine::SceneManager::GetActiveScene().name() == data->sceneName);
}

void LevelBtn::OnClickPlay() {
    // Checks the lock itself as well as relying on the button's interactable flag.
    if (isUnlocked && data) engine::SceneManager::LoadScene(data->sceneName);
}

void LevelBtn::Reflect(engine::TypeInfo<LevelBtn>& t) {
    t.Base<engine::Component>();
    t.Field("selectedState", &LevelBtn::selectedState);
    t.Field("lockLayer", &LevelBtn::lockLayer);
    t.Field("buttonClickArea", &LevelBtn::buttonClickArea);
    t.Field("levelIndex", &LevelBtn::levelIndex);
    t.Field("data", &LevelBtn::data);
    t.Field("isUnlocked", &LevelBtn::isUnlocked);
    t.Field("isCompleted", &LevelBtn::isCompleted);
    t.Method("Refresh", &LevelBtn::Refresh);
}

ENGINE_REGISTER_TYPE(LevelBtn, "LevelBtn")
