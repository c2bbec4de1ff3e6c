#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/GameCore/LevelData.h"

// One entry of the level list: locked until the level before it is complete.
class LevelBtn : public engine::Component {
public:
    engine::Ref<engine::GameObject> selectedState;   // the level whose room is active
    engine::Ref<engine::GameObject> lockLayer;       // optional, shown while locked
    engine::Ref<engine::Button> buttonClickArea;
    int32_t levelIndex = 0;                          // into LevelManager::Instance->allLevels
    std::shared_ptr<LevelData> data;                 // set from levelIndex when activated
    bool isUnlocked = false;
    bool isCompleted = false;

    // Recomputes the lock and the marker from the level keys.
    void Refresh();

    void OnEnable() override;
    void Start() override;

    static void Reflect(engine::TypeInfo<LevelBtn>& t);

private:
    void OnClickPlay();
    // allLevels[index] of the current manager, or none (logged).
    std::shared_ptr<LevelData> LevelAt(int32_t index) const;
};
