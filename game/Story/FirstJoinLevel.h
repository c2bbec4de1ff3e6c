#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Story/DialogueData.h"
#include "game/Story/DialogueManager.h"

// A room's greeting, on the player's first visit of that room scene. Also
// lets the loading screen go on the room's first frame.
class FirstJoinLevel : public engine::Component {
public:
    engine::Ref<DialogueManager> scene_1;
    std::shared_ptr<DialogueData> scene_1_Data;

    void Start() override;

    static void Reflect(engine::TypeInfo<FirstJoinLevel>& t);
};
