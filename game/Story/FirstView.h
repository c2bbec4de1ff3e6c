#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Story/DialogueData.h"
#include "game/Story/DialogueManager.h"

// The first-run story, once per installation: two story dialogues and the
// tutorial dialogue, each on its own player, one after the other.
class FirstView : public engine::Component {
public:
    engine::Ref<DialogueManager> scene_1;
    engine::Ref<DialogueManager> scene_2;
    engine::Ref<DialogueManager> tutorial;
    std::shared_ptr<DialogueData> scene_1_Data;
    std::shared_ptr<DialogueData> scene_2_Data;
    std::shared_ptr<DialogueData> tutorial_Data;

    // Second and third steps; run when the dialogue before ends.
    void ShowScene_2();
    void ShowFirstTut();

    void Start() override;

    static void Reflect(engine::TypeInfo<FirstView>& t);
};
