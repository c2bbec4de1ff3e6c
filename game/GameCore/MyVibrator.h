#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GameCore/VibrationType.h"

// The haptics service: short pulse patterns, once or in a loop, silent
// while vibration is switched off. One loop at a time: a new request
// replaces the running one. The first instance lives for the whole process;
// later copies remove themselves.
class MyVibrator : public engine::Component {
public:
    static inline engine::Ref<MyVibrator> instance;

    VibrationType::vibType curVibType = VibrationType::vibType::rigid;   // pattern of the running loop
    float gapTime = 0.15f;          // from the start of one run to the next
    bool isVibContinued = false;    // the loop goes on
    engine::RoutineHandle vibRoutine;

    // A run of the pattern now and, when isLoop, one every gap until stopped.
    void Vibrate(VibrationType::vibType type, bool isLoop);
    // Ends the loop; pulses of a run already under way still come.
    void StopVibration();

    // Seconds between runs of a pattern.
    static float GapOf(VibrationType::vibType type);

    void Awake() override;

    static void Reflect(engine::TypeInfo<MyVibrator>& t);

private:
    engine::Routine VibrationLoop();
    void PlayPattern(VibrationType::vibType type);
    // Pulses now and after each of the gaps, in turn.
    engine::Routine Pulses(float firstGap, float secondGap);
};
