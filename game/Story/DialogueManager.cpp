#include "game/Story/DialogueManager.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GameCore/SoundManager.h"

namespace {

// One character of UTF-8 text: its bytes, and the 16-bit units it takes in
// UTF-16 (what the pace of the typing is counted in). A malformed byte
// counts as one character of its own.
struct Glyph {
    size_t bytes;
    int units;
};

Glyph GlyphAt(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t need = 0;
    if (c < 0x80) need = 1;
    else if ((c >> 5) == 0x6) need = 2;
    else if ((c >> 4) == 0xE) need = 3;
    else if ((c >> 3) == 0x1E) need = 4;
    if (need == 0 || i + need > s.size()) return {1, 1};
    for (size_t k = 1; k < need; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return {1, 1};
    return {need, need == 4 ? 2 : 1};
}

size_t Utf16Length(const std::string& s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        Glyph g = GlyphAt(s, i);
        units += static_cast<size_t>(g.units);
        i += g.bytes;
    }
    return units;
}

std::string_view SpeakerName(SpeakerID id) {
    switch (id) {
        case SpeakerID::Mom: return "Mom";
        case SpeakerID::Child: return "Child";
        case SpeakerID::Man: return "Man";
        case SpeakerID::Matcha: return "Matcha";
    }
    return "?";
}

}  // namespace

void DialogueManager::Awake() {
    map.clear();
    for (const SpeakerChatBox& pair : chatBoxes) {
        if (pair.chatBox && pair.chatBox->root) pair.chatBox->root->SetActive(false);
        // The first box listed for a speaker is the one its lines use.
        if (!map.emplace(pair.id, pair.chatBox).second)
            engine::Log::Warning("[DialogueManager] Speaker " + std::string(SpeakerName(pair.id)) +
                                 " has more than one chat box; the first is used");
    }
}

void DialogueManager::StartDialogue(std::shared_ptr<DialogueData> data) {
    if (!data || data->lines.empty()) return;
    currentData = std::move(data);
    index = 0;
    dialogueActive = true;
    OnDialogueStart.Invoke();
    ShowLine();
}

void DialogueManager::HideAllBoxes() {
    for (auto& [id, box] : map)
        if (box && box->root) box->root->SetActive(false);
}

void DialogueManager::ShowLine() {
    if (!currentData || index < 0 || index >= static_cast<int32_t>(currentData->lines.size())) {
        EndDialogue();
        return;
    }
    // A copy: the data may be swapped by a StartDialogue from a callback.
    const DialogueLine line = currentData->lines[static_cast<size_t>(index)];
    HideAllBoxes();
    auto found = map.find(line.speaker);
    activeBox = found != map.end() ? found->second : engine::Ref<ChatBoxController>();
    if (activeBox) {
        if (activeBox->root) activeBox->root->SetActive(true);
        activeBox->charactorName = line.speakerName;
    } else {
        // The line still keeps its voice and its time, shown nowhere.
        engine::Log::Warning("[DialogueManager] No chat box for speaker " + std::string(SpeakerName(line.speaker)));
    }

    currentClip = nullptr;
    clipPlaying = false;
    float d = 0.0f;
    if (line.clip) {
        currentClip = line.clip;
        clipPlaying = true;
        // Through the sound service, so the voice follows the sound switch.
        if (SoundManager::instance) SoundManager::instance->PlaySFX(line.clip);
        d = line.clip->length;
    }
    const size_t units = Utf16Length(line.content);
    typeSpeed = (units > 0 && d > 0.0f) ? d / static_cast<float>(units) : 0.03f;

    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = StartRoutine(TypeText(line.content));
}

engine::Routine DialogueManager::TypeText(std::string text) {
    fullText = text;
    isTyping = true;
    if (activeBox) activeBox->SetContent("");
    for (size_t i = 0; i < text.size();) {
        const Glyph g = GlyphAt(text, i);
        if (activeBox && activeBox->contentText) activeBox->contentText->text.append(text, i, g.bytes);
        i += g.bytes;
        // A character outside the 16-bit range counts twice, as in the pace.
        for (int u = 0; u < g.units; ++u) co_await engine::WaitSeconds{typeSpeed};
    }
    isTyping = false;
    typingRoutine = {};
    StartRoutine(AutoNext());
}

engine::Routine DialogueManager::AutoNext() {
    float t = 0.0f;
    while (t < autoNextDelay) {
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!dialogueActive) co_return;
    ++index;
    co_await engine::NextFrame{};
    // A tap in that frame may have ended the dialogue: ending it a second
    // time would raise the end list twice.
    if (!dialogueActive) co_return;
    ShowLine();
}

void DialogueManager::OnClick() {
    if (!dialogueActive) return;
    if (isTyping) {
        isTyping = false;
        if (typingRoutine) StopRoutine(typingRoutine);
        typingRoutine = {};
        if (activeBox) activeBox->SetContent(fullText);
        CutVoice();
        StartRoutine(AutoNext());
        return;
    }
    // The pause already running is left alone: it moves on once more.
    ++index;
    ShowLine();
}

void DialogueManager::CutVoice() {
    if (!clipPlaying || !currentClip) return;
    clipPlaying = false;
    SoundManager* sound = SoundManager::instance.get();
    if (!sound) return;
    if (sound->sfxSource) sound->sfxSource->Stop();
    if (sound->sfxLoopSource) sound->sfxLoopSource->Stop();
}

void DialogueManager::EndDialogue() {
    dialogueActive = false;
    HideAllBoxes();
    CutVoice();
    OnDialogueEnd.Invoke();
}

void DialogueManager::SpeakerChatBox::Reflect(engine::TypeInfo<SpeakerChatBox>& t) {
    t.Field("id", &SpeakerChatBox::id);
    t.Field("chatBox", &SpeakerChatBox::chatBox);
}

void DialogueManager::Reflect(engine::TypeInfo<DialogueManager>& t) {
    t.Base<engine::Component>();
    t.Field("chatBoxes", &DialogueManager::chatBoxes);
    t.Field("typeSpeed", &DialogueManager::typeSpeed);
    t.Field("autoNextDelay", &DialogueManager::autoNextDelay);
    t.Field("canvasGroup", &DialogueManager::canvasGroup);
    t.Field("OnDialogueStart", &DialogueManager::OnDialogueStart);
    t.Field("OnDialogueEnd", &DialogueManager::OnDialogueEnd);
    t.Method("OnClick", &DialogueManager::OnClick);
    t.Method("StartDialogue", &DialogueManager::StartDialogue);
}

ENGINE_REGISTER_TYPE(DialogueManager::SpeakerChatBox, "DialogueManager::SpeakerChatBox")
ENGINE_REGISTER_TYPE(DialogueManager, "DialogueManager")
