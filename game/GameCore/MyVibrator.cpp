/*
 * Plays vibration patterns through one replaceable loop. Vibrate stores the pattern and its gap
 * and starts VibrationLoop, which calls PlayPattern once per gap. PlayPattern gives the first
 * pulse itself and leaves later ones to Pulses, a separate routine that stopping the loop does not
 * touch.
 */
#include "game/GameCore/MyVibrator.h"

#include "engine/device/Vibration.h"
#include "game/Setting/SoundSettingManager.h"

using V = VibrationType::vibType;

// For the patterns with several pulses the gap outlasts the pulses, so runs do not overlap:
// failure ends its pulses at 0.2 s and repeats at 0.3 s.
float MyVibrator::GapOf(V type) {
    switch (type) {
        case V::rigid: return 0.1f;
        case V::success: return 0.25f;
        case V::selection: return 0.15f;
        case V::failure: return 0.3f;
        case V::warning: return 0.35f;
    }
    return 0.2f;
}

void MyVibrator::Awake() {
    if (instance) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void MyVibrator::Vibrate(V type, bool isLoop) {
    curVibType = type;
    isVibContinued = isLoop;
    gapTime = GapOf(type);
    // The old loop is stopped first, since two loops would share the same fields and both keep
    // pulsing.
    if (vibRoutine) StopRoutine(vibRoutine);
    vibRoutine = StartRoutine(VibrationLoop());
}

void MyVibrator::StopVibration() {
    isVibContinued = false;
    if (vibRoutine) StopRoutine(vibRoutine);
    vibRoutine = {};
}

engine::Routine MyVibrator::VibrationLoop() {
    // The test comes last, so a request without looping still plays once.
    do {
        PlayPattern(curVibType);
        co_await engine::WaitSeconds{gapTime};
    } while (isVibContinued);
    // Clears the handle so that a later call does not try to stop a finished routine.
    vibRoutine = {};
}

void MyVibrator::PlayPattern(V type) {
    // Without the settings service vibration reads as its default (on).
    auto* settings = SoundSettingManager::instance.get();
    // Read on every run, so switching vibration off silences a running loop from its next run, and
    // switching it on brings it back.
    if (settings && !settings->VibrateOn()) return;
    switch (type) {
        case V::success:
            engine::Vibration::Vibrate();
            // A negative second gap means no third pulse: success pulses at 0 and 0.1 s, failure
            // at 0, 0.1 and 0.2 s.
            StartRoutine(Pulses(0.1f, -1.0f));
            break;
        case V::failure:
            engine::Vibration::Vibrate();
            StartRoutine(Pulses(0.1f, 0.1f));
            break;
        case V::warning:
            engine::Vibration::Vibrate();
            StartRoutine(Pulses(0.2f, -1.0f));
            break;
        // Here rigid and selection get a single pulse.
        default:
            engine::Vibration::Vibrate();
            break;
    }
}

engine::Routine MyVibrator::Pulses(float firstGap, float secondGap) {
    co_await engine::WaitSeconds{firstGap};
    engine::Vibration::Vibrate();
    if (secondGap < 0.0f) co_return;
    co_await engine::WaitSeconds{secondGap};
    engine::Vibration::Vibrate();
}

void MyVibrator::Reflect(engine::TypeInfo<MyVibrator>& t) {
    t.Base<engine::Component>();
    t.Field("curVibType", &MyVibrator::curVibType);
    t.Field("gapTime", &MyVibrator::gapTime);
    t.Field("isVibContinued", &MyVibrator::isVibContinued);
    t.Method("StopVibration", &MyVibrator::StopVibration);
}

ENGINE_REGISTER_TYPE(MyVibrator, "MyVibrator")
ENGINE_REGISTER_ENUM(VibrationType::vibType,
                     {{"rigid", 0}, {"success", 1}, {"selection", 2}, {"failure", 3}, {"warning", 4}})
