/*
 * Small setters for one chat box; the two that reach other objects do nothing when the reference
 * is unset. DialogueManager clears or completes the text through SetContent(), but while typing it
 * appends to contentText directly.
 */
#include "game/Story/ChatBoxController.h"

void ChatBoxController::SetContent(const std::string& text) {
    if (contentText) contentText->text = text;
}

void ChatBoxController::SetActive(bool active) {
    // Switches root, which need not be this component's own object.
    if (root) root->SetActive(active);
}

void ChatBoxController::SetData(const std::string& speakerName) { charactorName = speakerName; }

void ChatBoxController::Reflect(engine::TypeInfo<ChatBoxController>& t) {
    t.Base<engine::Component>();
    t.Field("contentText", &ChatBoxController::contentText);
    t.Field("root", &ChatBoxController::root);
    t.Field("charactorName", &ChatBoxController::charactorName);
    t.Method("SetContent", &ChatBoxController::SetContent);
    t.Method("SetActive", &ChatBoxController::SetActive);
    t.Method("SetData", &ChatBoxController::SetData);
}

ENGINE_REGISTER_TYPE(ChatBoxController, "ChatBoxController")
