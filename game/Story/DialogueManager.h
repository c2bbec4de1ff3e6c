#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Story/ChatBoxController.h"
#include "game/Story/DialogueData.h"
#include "game/Story/SpeakerID.h"

// Plays a voiced dialogue one line at a time, each typed into its
// speaker's chat box at the pace of its voice clip. A tap completes the
// typing, or goes on once the line is complete; otherwise the next line
// comes autoNextDelay seconds after a line is complete.
class DialogueManager : public engine::Component {
public:
    struct SpeakerChatBox {
        SpeakerID id = SpeakerID::Mom;
        engine::Ref<ChatBoxController> chatBox;

        static void Reflect(engine::TypeInfo<SpeakerChatBox>& t);
    };

    std::vector<SpeakerChatBox> chatBoxes;
    float typeSpeed = 0.03f;       // seconds per character; recomputed for every line
    float autoNextDelay = 1.0f;    // seconds between a complete line and the next
    engine::Ref<engine::CanvasGroup> canvasGroup;   // faded out by the story triggers
    engine::CallbackList OnDialogueStart;
    engine::CallbackList OnDialogueEnd;

    // Playback state.
    std::shared_ptr<DialogueData> currentData;
    int32_t index = 0;
    std::map<SpeakerID, engine::Ref<ChatBoxController>> map;
    engine::Ref<ChatBoxController> activeBox;
    engine::RoutineHandle typingRoutine;
    bool isTyping = false;
    std::string fullText;
    bool dialogueActive = false;
    std::shared_ptr<engine::AudioClip> currentClip;
    bool clipPlaying = false;   // the line's voice was started and not cut

    // From the first line; over again when a dialogue is playing. Nothing
    // for no data or no lines.
    void StartDialogue(std::shared_ptr<DialogueData> data);
    // The tap area: complete the typing, or go on to the next line.
    void OnClick();

    void Awake() override;

    static void Reflect(engine::TypeInfo<DialogueManager>& t);

private:
    void ShowLine();
    void EndDialogue();
    void CutVoice();
    void HideAllBoxes();
    engine::Routine TypeText(std::string text);
    engine::Routine AutoNext();
};
