/*
 * Describes the sandpaper step's scene data to the reflection system while leaving its level and
 * frame callbacks empty. Because no callback writes a field, values such as cleaningProgress and
 * isAlreadyTransitioning stay as they were set from outside. Reflect is the one place here that
 * ties member names to string keys.
 */
#include "game/Template/SinkState_SandPaperClean.h"

#include "game/Template/CleaningProgressBar.h"
#include "game/Template/PaintDrag.h"

void SinkState_SandPaperClean::OnEnter() {}
void SinkState_SandPaperClean::EnableCleanCabinet() {}
void SinkState_SandPaperClean::OnExit() {}
void SinkState_SandPaperClean::AllSinkCleaned() {}
// The parameter is unnamed because the body does not read it: 0.0, 1.0 or a negative value all
// return at once, with the sprites and transitionThreshold untouched.
void SinkState_SandPaperClean::UpdateSandpaperAppearance(float) {}
void SinkState_SandPaperClean::Start() {}
void SinkState_SandPaperClean::Update() {}

void SinkState_SandPaperClean::Reflect(engine::TypeInfo<SinkState_SandPaperClean>& t) {
    // Component is the only base named here; the second base, ILevelState, gets no entry.
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &SinkState_SandPaperClean::cleaningProgress);
    t.Field("stateTransitionDelay", &SinkState_SandPaperClean::stateTransitionDelay);
    t.Field("SandPaperAnimator", &SinkState_SandPaperClean::SandPaperAnimator);
    t.Field("progressBar", &SinkState_SandPaperClean::progressBar);
    t.Field("isAlreadyTransitioning", &SinkState_SandPaperClean::isAlreadyTransitioning);
    t.Field("paintDrag", &SinkState_SandPaperClean::paintDrag);
    // The key repeats the member's exact spelling. The compiler checks the member pointer but not
    // the string, so a rename has to change both.
    t.Field("scracthCardObj", &SinkState_SandPaperClean::scracthCardObj);
    t.Field("sandPaperProgressBar", &SinkState_SandPaperClean::sandPaperProgressBar);
    t.Field("cleanCabinet", &SinkState_SandPaperClean::cleanCabinet);
    t.Field("dirtyStateDummy", &SinkState_SandPaperClean::dirtyStateDummy);
    t.Field("SandPaper", &SinkState_SandPaperClean::SandPaper);
    t.Field("sandpaperRenderer", &SinkState_SandPaperClean::sandpaperRenderer);
    t.Field("cleanSandpaperSprite", &SinkState_SandPaperClean::cleanSandpaperSprite);
    t.Field("dirtySandpaperSprite", &SinkState_SandPaperClean::dirtySandpaperSprite);
    t.Field("transitionThreshold", &SinkState_SandPaperClean::transitionThreshold);
    t.Field("transitionMaterial", &SinkState_SandPaperClean::transitionMaterial);
    t.Method("OnEnter", &SinkState_SandPaperClean::OnEnter);
    t.Method("EnableCleanCabinet", &SinkState_SandPaperClean::EnableCleanCabinet);
    t.Method("OnExit", &SinkState_SandPaperClean::OnExit);
    t.Method("AllSinkCleaned", &SinkState_SandPaperClean::AllSinkCleaned);
    t.Method("UpdateSandpaperAppearance", &SinkState_SandPaperClean::UpdateSandpaperAppearance);
}

ENGINE_REGISTER_TYPE(SinkState_SandPaperClean, "SinkState_SandPaperClean")
