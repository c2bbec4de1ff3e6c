/*
 * Declares a component that keeps blink timing limits, two time marks and two eye flags, with
 * methods to start, stop, force and query blinking. The fields are public, so they can be changed
 * without going through the setters.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Eye blinking (effects template): holds its scene data; every operation does nothing.
class EyeBlinking : public engine::Component {
public:
    engine::Ref<engine::GameObject> closedEyeObject;
    float minBlinkInterval = 0.0f;
    float maxBlinkInterval = 0.0f;
    float blinkDuration = 0.0f;
    bool startBlinkingOnStart = false;
    bool useUnscaledTime = false;
    bool randomizeBlinkDuration = false;
    float minBlinkDuration = 0.0f;
    float maxBlinkDuration = 0.0f;
    // This value and blinkEndTime start at zero, as do the limits above.
    float nextBlinkTime = 0.0f;
    float blinkEndTime = 0.0f;
    bool isBlinking = false;
    // Both flags start false, so a fresh instance is marked neither as blinking nor as having open
    // eyes.
    bool eyesAreOpen = false;

    void StartBlink();
    void EndBlink();
    void StartBlinking();
    void StopBlinking();
    void ForceBlink();
    void SetClosedEyeObject(engine::Ref<engine::GameObject> closedEye);
    void SetBlinkInterval(float minInterval, float maxInterval);
    void SetBlinkDuration(float duration);
    bool IsBlinking();
    bool AreEyesOpen();
    std::string GetEyeState();

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeInfo<EyeBlinking>& t);
};
