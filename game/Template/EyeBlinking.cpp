/*
 * Describes the blinking component for reflection and answers its queries with fixed values. The
 * setters and the start and stop calls have empty bodies, so the stored intervals, times and flags
 * change only when code writes the public fields directly. The queries do not read those fields
 * either.
 */
#include "game/Template/EyeBlinking.h"

void EyeBlinking::StartBlink() {}
void EyeBlinking::EndBlink() {}
void EyeBlinking::StartBlinking() {}
void EyeBlinking::StopBlinking() {}
void EyeBlinking::ForceBlink() {}
void EyeBlinking::SetClosedEyeObject(engine::Ref<engine::GameObject>) {}
void EyeBlinking::SetBlinkInterval(float, float) {}
void EyeBlinking::SetBlinkDuration(float) {}
// A constant, independent of the isBlinking field: with the field set to true the answer is still
// false.
bool EyeBlinking::IsBlinking() { return false; }
// Also a constant. Since IsBlinking gives false too, a caller cannot take one answer as the
// opposite of the other.
bool EyeBlinking::AreEyesOpen() { return false; }
// The braces build an empty std::string, so callers get a valid object with length zero.
std::string EyeBlinking::GetEyeState() { return {}; }
void EyeBlinking::Start() {}
void EyeBlinking::Update() {}

void EyeBlinking::Reflect(engine::TypeInfo<EyeBlinking>& t) {
    t.Base<engine::Component>();
    t.Field("closedEyeObject", &EyeBlinking::closedEyeObject);
    t.Field("minBlinkInterval", &EyeBlinking::minBlinkInterval);
    t.Field("maxBlinkInterval", &EyeBlinking::maxBlinkInterval);
    t.Field("blinkDuration", &EyeBlinking::blinkDuration);
    t.Field("startBlinkingOnStart", &EyeBlinking::startBlinkingOnStart);
    t.Field("useUnscaledTime", &EyeBlinking::useUnscaledTime);
    t.Field("randomizeBlinkDuration", &EyeBlinking::randomizeBlinkDuration);
    t.Field("minBlinkDuration", &EyeBlinking::minBlinkDuration);
    t.Field("maxBlinkDuration", &EyeBlinking::maxBlinkDuration);
    t.Field("nextBlinkTime", &EyeBlinking::nextBlinkTime);
    t.Field("blinkEndTime", &EyeBlinking::blinkEndTime);
    t.Field("isBlinking", &EyeBlinking::isBlinking);
    t.Field("eyesAreOpen", &EyeBlinking::eyesAreOpen);
    t.Method("StartBlink", &EyeBlinking::StartBlink);
    t.Method("EndBlink", &EyeBlinking::EndBlink);
    t.Method("StartBlinking", &EyeBlinking::StartBlinking);
    t.Method("StopBlinking", &EyeBlinking::StopBlinking);
    t.Method("ForceBlink", &EyeBlinking::ForceBlink);
    t.Method("SetClosedEyeObject", &EyeBlinking::SetClosedEyeObject);
    // Of the two blink setters that take numbers, this one is registered; SetBlinkInterval and the
    // three queries that return values have no entry here.
    t.Method("SetBlinkDuration", &EyeBlinking::SetBlinkDuration);
}

ENGINE_REGISTER_TYPE(EyeBlinking, "EyeBlinking")
