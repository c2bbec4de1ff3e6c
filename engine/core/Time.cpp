/*
 * Reads and writes the time state of the current world, looked up on each call, so values follow
 * whichever world is current.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

static World::TimeState& T() { return World::Current().time; }

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
// Narrowing to float loses small steps as the value grows; timeAsDouble() skips this cast.
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::timeScale() { return T().timeScale; }
// Negative scales become 0, and 0 itself is accepted.
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
int Time::frameCount() { return T().frameCount; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { T().fixedDeltaTime = s; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) { T().maximumDeltaTime = s; }
int Time::maxFixedStepsPerFrame() { return T().maxFixedSteps; }
// At least one step is kept: 0 and -3 both become 1.
void Time::SetMaxFixedStepsPerFrame(int n) { T().maxFixedSteps = n < 1 ? 1 : n; }
bool Time::inFixedTimeStep() { return T().inFixed; }

}  // namespace engine
