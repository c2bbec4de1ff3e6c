/*
 * Registers the dropper with its timing values and templates, and defines its operations without
 * effect.
 */
#include "game/Template/AutoWaterDropper.h"

engine::Routine AutoWaterDropper::DropRoutine() { return {}; }
void AutoWaterDropper::SpawnDrop() {}
void AutoWaterDropper::SpawnSplash(engine::Vector3) {}
// Does not call DropRoutine, so starting the component begins no drop cycle.
void AutoWaterDropper::Start() {}

// Eight fields are listed but just one method, SpawnDrop; DropRoutine and SpawnSplash are left
// out.
void AutoWaterDropper::Reflect(engine::TypeInfo<AutoWaterDropper>& t) {
    t.Base<engine::Component>();
    t.Field("tapPoint", &AutoWaterDropper::tapPoint);
    t.Field("waterDropTemplate", &AutoWaterDropper::waterDropTemplate);
    t.Field("splashEffectTemplate", &AutoWaterDropper::splashEffectTemplate);
    t.Field("dropDistance", &AutoWaterDropper::dropDistance);
    t.Field("dropDuration", &AutoWaterDropper::dropDuration);
    t.Field("dropInterval", &AutoWaterDropper::dropInterval);
    t.Field("splashLifetime", &AutoWaterDropper::splashLifetime);
    t.Field("isAllowToSplash", &AutoWaterDropper::isAllowToSplash);
    t.Method("SpawnDrop", &AutoWaterDropper::SpawnDrop);
}

ENGINE_REGISTER_TYPE(AutoWaterDropper, "AutoWaterDropper")
