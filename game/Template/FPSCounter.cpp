/*
 * Describes the overlay for reflection, covering its settings as well as its timer, frame count
 * and cached text. The callbacks are empty, so those counters are not advanced here.
 */
#include "game/Template/FPSCounter.h"

int FPSCounter::AutoFontSize() { return 0; }
// Does not consult alwaysShow: the answer is false even when that field is true.
bool FPSCounter::ShouldShow() const { return false; }
void FPSCounter::Awake() {}
void FPSCounter::Update() {}
void FPSCounter::OnGUI() {}
void FPSCounter::OnDestroy() {}

void FPSCounter::Reflect(engine::TypeInfo<FPSCounter>& t) {
    t.Base<engine::Component>();
    t.Field("refreshInterval", &FPSCounter::refreshInterval);
    t.Field("alwaysShow", &FPSCounter::alwaysShow);
    t.Field("margin", &FPSCounter::margin);
    t.Field("fontSize", &FPSCounter::fontSize);
    t.Field("color", &FPSCounter::color);
    t.Field("background", &FPSCounter::background);
    t.Field("_timer", &FPSCounter::_timer);
    t.Field("_frameCount", &FPSCounter::_frameCount);
    t.Field("_cachedText", &FPSCounter::_cachedText);
    // Last of the registered fields; _style has no entry in this description.
    t.Field("_bgTex", &FPSCounter::_bgTex);
}

ENGINE_REGISTER_TYPE(FPSCounter, "FPSCounter")
