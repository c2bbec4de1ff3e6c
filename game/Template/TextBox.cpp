/*
 * Publishes three references of the dialogue box to reflection under their own member names.
 */
#include "game/Template/TextBox.h"

void TextBox::Reflect(engine::TypeInfo<TextBox>& t) {
    t.Field("textBox", &TextBox::textBox);
    t.Field("NextButton", &TextBox::NextButton);
    t.Field("textComponent", &TextBox::textComponent);
}

ENGINE_REGISTER_TYPE(TextBox, "TextBox")
