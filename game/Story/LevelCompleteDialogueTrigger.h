#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Story/DialogueData.h"
#include "game/Story/DialogueManager.h"

// A room's closing dialogue, on the first visit of the room after its level
// is complete. Also lets the loading screen go on the room's first frame.
class LevelCompleteDialogueTrigger : public engine::Component {
public:
    engine::Ref<DialogueManager> dialogueManager;
    std::shared_ptr<DialogueData> dialogueData;
    float delayAfterDialogue = 0.5f;   // kept with the scene data; nothing waits on it
    bool hasShownDialogue = false;     // set when the dialogue starts

    void Start() override;

    static void Reflect(engine::TypeInfo<LevelCompleteDialogueTrigger>& t);
};
