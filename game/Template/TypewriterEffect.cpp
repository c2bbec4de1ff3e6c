/*
 * Gives the typewriter component constant answers and lists its settings and progress state for
 * reflection. The query methods return fixed values and do not consult the fields, so state
 * written through reflection does not show up in them.
 */
#include "game/Template/TypewriterEffect.h"

void TypewriterEffect::StartTyping(const std::string&) {}
void TypewriterEffect::StartTyping() {}
void TypewriterEffect::StopTyping() {}
void TypewriterEffect::SkipTyping() {}
void TypewriterEffect::ClearText() {}
void TypewriterEffect::SetTypingSpeed(float) {}
// The result does not depend on the isTyping field: with isTyping set to true this still returns
// false.
bool TypewriterEffect::IsTyping() { return false; }
bool TypewriterEffect::IsComplete() { return false; }
// No division by the text length takes place, so an empty fullText gives 0.0f just as a long one
// does.
float TypewriterEffect::GetProgress() { return 0.0f; }
// Hands back a default-constructed Routine; the body contains no co_yield or co_return, so it is
// an ordinary function and not a coroutine.
engine::Routine TypewriterEffect::TypeText() { return {}; }
float TypewriterEffect::GetPunctuationPause(char) { return 0.0f; }
void TypewriterEffect::SetTextComponent(engine::Ref<engine::Text>) {}
void TypewriterEffect::SetAudioSource(engine::Ref<engine::AudioSource>) {}
// This setter is not registered by name, unlike SetAudioSource, but the typeSound field is, so the
// clip can still be reached through reflection.
void TypewriterEffect::SetTypeSound(std::shared_ptr<engine::AudioClip>) {}
void TypewriterEffect::SetSoundEnabled(bool) {}
void TypewriterEffect::Start() {}
void TypewriterEffect::Update() {}

void TypewriterEffect::Reflect(engine::TypeInfo<TypewriterEffect>& t) {
    t.Base<engine::Component>();
    t.Field("textComponent", &TypewriterEffect::textComponent);
    t.Field("typingSpeed", &TypewriterEffect::typingSpeed);
    t.Field("startTypingOnStart", &TypewriterEffect::startTypingOnStart);
    t.Field("initialText", &TypewriterEffect::initialText);
    t.Field("useUnscaledTime", &TypewriterEffect::useUnscaledTime);
    t.Field("playSoundOnEachChar", &TypewriterEffect::playSoundOnEachChar);
    t.Field("audioSource", &TypewriterEffect::audioSource);
    t.Field("typeSound", &TypewriterEffect::typeSound);
    t.Field("skipOnClick", &TypewriterEffect::skipOnClick);
    t.Field("autoCompleteOnSkip", &TypewriterEffect::autoCompleteOnSkip);
    t.Field("usePunctuationPauses", &TypewriterEffect::usePunctuationPauses);
    t.Field("commaPause", &TypewriterEffect::commaPause);
    t.Field("periodPause", &TypewriterEffect::periodPause);
    t.Field("questionPause", &TypewriterEffect::questionPause);
    t.Field("exclamationPause", &TypewriterEffect::exclamationPause);
    t.Field("fullText", &TypewriterEffect::fullText);
    t.Field("currentText", &TypewriterEffect::currentText);
    t.Field("currentIndex", &TypewriterEffect::currentIndex);
    t.Field("isTyping", &TypewriterEffect::isTyping);
    t.Field("isComplete", &TypewriterEffect::isComplete);
    // StartTyping is overloaded, so its bare address would be ambiguous and would not compile. The
    // cast selects the version that takes a string; the one without arguments is reachable only
    // from C++.
    t.Method("StartTyping",
             static_cast<void (TypewriterEffect::*)(const std::string&)>(&TypewriterEffect::StartTyping));
    t.Method("StopTyping", &TypewriterEffect::StopTyping);
    t.Method("SkipTyping", &TypewriterEffect::SkipTyping);
    t.Method("ClearText", &TypewriterEffect::ClearText);
    t.Method("SetTypingSpeed", &TypewriterEffect::SetTypingSpeed);
    t.Method("SetTextComponent", &TypewriterEffect::SetTextComponent);
    t.Method("SetAudioSource", &TypewriterEffect::SetAudioSource);
    t.Method("SetSoundEnabled", &TypewriterEffect::SetSoundEnabled);
}

ENGINE_REGISTER_TYPE(TypewriterEffect, "TypewriterEffect")
