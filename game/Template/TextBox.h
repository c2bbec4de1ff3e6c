#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One dialogue box of the opening story (shell template); plain data that nothing reads.
class TextBox {
public:
    engine::Ref<engine::GameObject> textBox;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Text> textComponent;

    static void Reflect(engine::TypeInfo<TextBox>& t);
};
