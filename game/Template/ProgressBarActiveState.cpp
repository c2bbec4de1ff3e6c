/*
 * Registers two images and a link to a ProgressBarFiller by name, with both operations left empty.
 * Passing sprites or an amount changes neither image.
 */
#include "game/Template/ProgressBarActiveState.h"
#include "game/Template/ProgressBarFiller.h"

// Both shared pointers are taken by value and released when the call returns, so the component
// keeps no share in the sprites.
void ProgressBarActiveState::SetupActiveStateImage(std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>) {}
void ProgressBarActiveState::UpdateProgressBarStatus(float) {}

void ProgressBarActiveState::Reflect(engine::TypeInfo<ProgressBarActiveState>& t) {
    t.Base<engine::Component>();
    t.Field("unfilled", &ProgressBarActiveState::unfilled);
    t.Field("filled", &ProgressBarActiveState::filled);
    t.Field("progressBar", &ProgressBarActiveState::progressBar);
    t.Method("UpdateProgressBarStatus", &ProgressBarActiveState::UpdateProgressBarStatus);
}

ENGINE_REGISTER_TYPE(ProgressBarActiveState, "ProgressBarActiveState")
