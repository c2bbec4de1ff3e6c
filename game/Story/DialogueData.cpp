/*
 * Registers the dialogue asset, its lines and the speaker enum with reflection by name.
 */
#include "game/Story/DialogueData.h"

void DialogueLine::Reflect(engine::TypeInfo<DialogueLine>& t) {
    t.Field("speaker", &DialogueLine::speaker);
    t.Field("clip", &DialogueLine::clip);
    t.Field("speakerName", &DialogueLine::speakerName);
    t.Field("content", &DialogueLine::content);
}

void DialogueData::Reflect(engine::TypeInfo<DialogueData>& t) {
    t.Base<engine::Asset>();
    t.Field("BGM", &DialogueData::BGM);
    t.Field("lines", &DialogueData::lines);
}

// Keep these pairs in step with SpeakerID; SpeakerName() in DialogueManager.cpp lists the same
// four names.
ENGINE_REGISTER_ENUM(SpeakerID, {{"Mom", 0}, {"Child", 1}, {"Man", 2}, {"Matcha", 3}})
ENGINE_REGISTER_TYPE(DialogueLine, "DialogueLine")
ENGINE_REGISTER_TYPE(DialogueData, "DialogueData")
