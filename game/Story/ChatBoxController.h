#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

// The chat box of one speaker: a box shown and hidden as a whole, and the
// text the dialogue is typed into.
class ChatBoxController : public engine::Component {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::GameObject> root;
    std::string charactorName;   // the current speaker's name; not displayed

    // Nothing without a text.
    void SetContent(const std::string& text);
    void SetActive(bool active);
    void SetData(const std::string& speakerName);

    static void Reflect(engine::TypeInfo<ChatBoxController>& t);
};
