/*
 * Declares the text, sound, skip and punctuation settings of the typewriter next to its progress
 * state. The settings and the progress are reflected alike, while the routine handle is not.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

// Typewriter text reveal (shell template): holds its scene data; every operation does nothing.
class TypewriterEffect : public engine::Component {
public:
    engine::Ref<engine::Text> textComponent;
    float typingSpeed = 0.0f;
    bool startTypingOnStart = false;
    std::string initialText;
    bool useUnscaledTime = false;
    bool playSoundOnEachChar = false;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> typeSound;
    bool skipOnClick = false;
    bool autoCompleteOnSkip = false;
    bool usePunctuationPauses = false;
    float commaPause = 0.0f;
    float periodPause = 0.0f;
    float questionPause = 0.0f;
    float exclamationPause = 0.0f;
    // These three members and the two flags after them are public and reflected, so outside code
    // can change one without the others; no method here brings them back into step.
    std::string fullText;
    std::string currentText;
    int currentIndex = 0;
    bool isTyping = false;
    bool isComplete = false;
    // Left out of Reflect, so a running routine is not part of the data that can be reached by
    // name.
    engine::RoutineHandle typingRoutine;

    // Taking the address of StartTyping needs a cast to one signature because of the overload
    // below. Adding a third overload leaves the existing cast valid.
    void StartTyping(const std::string& text);
    void StartTyping();
    void StopTyping();
    void SkipTyping();
    void ClearText();
    void SetTypingSpeed(float speed);
    bool IsTyping();
    bool IsComplete();
    float GetProgress();
    engine::Routine TypeText();
    float GetPunctuationPause(char character);
    void SetTextComponent(engine::Ref<engine::Text> tmpComponent);
    void SetAudioSource(engine::Ref<engine::AudioSource> source);
    void SetTypeSound(std::shared_ptr<engine::AudioClip> clip);
    void SetSoundEnabled(bool enabled);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<TypewriterEffect>& t);
};
