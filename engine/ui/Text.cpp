/*
 * Registers the text component and its two enums with the reflection system, giving each field and
 * enum value a name.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflect.h"

namespace engine {

void Text::Reflect(TypeInfo<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("supportRichText", &Text::supportRichText);
}

// The numbers must match the enum values in the header; MiddleCenter, for example, is 4 in both.
ENGINE_REGISTER_ENUM(TextAnchor, {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                  {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                  {"LowerRight", 8}})
ENGINE_REGISTER_ENUM(FontStyle, {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}})
ENGINE_REGISTER_TYPE(Text, "Text")

}  // namespace engine
