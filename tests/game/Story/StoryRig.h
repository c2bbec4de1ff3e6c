/*
 * Builds dialogue data and a wired dialogue player in code, so a story test can run without scene
 * files. Dialogue turns a short list of lines into DialogueData, and BuildPlayer creates a
 * manager, its canvas group and one chat box per speaker under a single object. The returned
 * Player holds plain pointers and owns nothing, so it must not be used after the scene's objects
 * are gone.
 */
#pragma once
// Dialogue players and dialogues built in code for the story tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Story/DialogueManager.h"

namespace storytest {

struct Line {
    SpeakerID speaker;
    std::string content;
    float clipSeconds = 0.0f;   // 0: no voice
};

inline std::shared_ptr<DialogueData> Dialogue(const std::vector<Line>& lines, const std::string& name = "talk") {
    auto d = std::make_shared<DialogueData>();
    for (size_t i = 0; i < lines.size(); ++i) {
        DialogueLine l;
        l.speaker = lines[i].speaker;
        l.content = lines[i].content;
        // Built from the enum's number, so a speaker with value 0 is named "speaker0".
        l.speakerName = "speaker" + std::to_string(static_cast<int>(l.speaker));
        // A silent line keeps a null clip. Voices are numbered by line index, so the third line of
        // "talk" gets "talk_voice2" even when the first two are silent.
        if (lines[i].clipSeconds > 0.0f)
            l.clip = engine::AudioClip::Make(name + "_voice" + std::to_string(i), lines[i].clipSeconds);
        d->lines.push_back(std::move(l));
    }
    return d;
}

struct Player {
    DialogueManager* manager = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<ChatBoxController*> boxes;   // in the order of the speakers asked for
    engine::GameObject& Root(size_t i) const { return *boxes[i]->root; }
    const std::string& Text(size_t i) const { return boxes[i]->contentText->text; }
};

// A player under `name` with one chat box per speaker (roots start shown:
// the player hides them when it is created).
inline Player BuildPlayer(engine::Scene& s, const std::string& name, const std::vector<SpeakerID>& speakers,
                          bool active = true) {
    Player p;
    const bool byLoader = s.loading();
    // A caller that is already loading keeps control of its own load and must end it itself. This
    // lets several players be wired in one load.
    if (!byLoader) s.BeginLoad();
    engine::GameObject& obj = s.CreateObject(name);
    obj.SetActive(active);
    p.group = &obj.AddComponent<engine::CanvasGroup>();
    for (SpeakerID id : speakers) {
        const std::string boxName = name + "Box" + std::to_string(static_cast<int>(id));
        engine::GameObject& boxObj = s.CreateObject(boxName, &obj.transform());
        ChatBoxController& box = boxObj.AddComponent<ChatBoxController>();
        engine::GameObject& root = s.CreateObject(boxName + "Root", &boxObj.transform());
        box.root = root;
        box.contentText = s.CreateObject(boxName + "Text", &root.transform()).AddComponent<engine::Text>();
        p.boxes.push_back(&box);
    }
    p.manager = &obj.AddComponent<DialogueManager>();
    p.manager->canvasGroup = *p.group;
    // Entry i pairs speakers[i] with boxes[i], which is what makes Root(i) and Text(i) follow the
    // caller's order.
    for (size_t i = 0; i < speakers.size(); ++i) p.manager->chatBoxes.push_back({speakers[i], *p.boxes[i]});
    if (!byLoader) s.EndLoad();
    return p;
}

}  // namespace storytest
