#pragma once
// Frame time of the current world.

namespace engine {

class Time {
public:
    static float deltaTime();            // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();                 // scaled seconds since start
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float s);
    static int frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static float fixedTime();
    static float maximumDeltaTime();     // a long frame counts as at most this much game time
    static void SetMaximumDeltaTime(float s);
    static int maxFixedStepsPerFrame();
    static void SetMaxFixedStepsPerFrame(int n);
    static bool inFixedTimeStep();
};

}  // namespace engine
