/*
 * Registers two sprite lists on an Asset, not a Component, and leaves Start and Update empty and
 * unregistered.
 */
#include "game/Template/ProgressBarSO.h"

void ProgressBarSO::Start() {}
void ProgressBarSO::Update() {}

void ProgressBarSO::Reflect(engine::TypeInfo<ProgressBarSO>& t) {
    t.Base<engine::Asset>();
    t.Field("_UnCompletedSprites", &ProgressBarSO::_UnCompletedSprites);
    t.Field("_CompletedSprites", &ProgressBarSO::_CompletedSprites);
}

ENGINE_REGISTER_TYPE(ProgressBarSO, "ProgressBarSO")
