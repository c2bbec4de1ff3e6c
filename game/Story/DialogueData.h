#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "game/Story/SpeakerID.h"

// One line of a dialogue: who says it, its voice and its text.
struct DialogueLine {
    SpeakerID speaker = SpeakerID::Mom;
    std::shared_ptr<engine::AudioClip> clip;   // optional
    std::string speakerName;
    std::string content;                       // UTF-8, may span several lines

    static void Reflect(engine::TypeInfo<DialogueLine>& t);
};

// A voiced conversation, played line by line by a DialogueManager.
class DialogueData : public engine::Asset {
public:
    std::shared_ptr<engine::AudioClip> BGM;   // kept with the data; nothing plays it
    std::vector<DialogueLine> lines;

    static void Reflect(engine::TypeInfo<DialogueData>& t);
};
