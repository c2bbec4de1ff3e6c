#pragma once
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GameCore/ItemData.h"

class LevelButton;

// An item of the room: shows the finished look the player chose for it,
// with a respawn effect the first time that look is shown.
class RoomItem : public engine::Component {
public:
    std::shared_ptr<::ItemData> ItemData;
    engine::Ref<engine::GameObject> oldVisual;              // the unrestored look
    std::vector<engine::Ref<engine::GameObject>> _visual;   // entry k-1 is look k
    engine::Ref<LevelButton> levelButton;
    engine::Ref<engine::ParticleSystem> respawmEffect;

    void OnEnable() override;

    static void Reflect(engine::TypeInfo<RoomItem>& t);

protected:
    // The stored look, when it names one of `lookCount` looks; 0 when none is
    // stored or the stored number is out of range (logged), so the room keeps
    // the scene's own state.
    int StoredLook(size_t lookCount) const;
};
