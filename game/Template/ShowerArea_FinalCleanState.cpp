/*
 * Publishes a closing level step's button and two camera objects along with its methods; the
 * bodies are empty, so OnEnter does not lead to EnableNextButton, nor OnClickNext to OnExit.
 */
#include "game/Template/ShowerArea_FinalCleanState.h"

void ShowerArea_FinalCleanState::OnEnter() {}
void ShowerArea_FinalCleanState::EnableNextButton() {}
void ShowerArea_FinalCleanState::OnExit() {}
void ShowerArea_FinalCleanState::OnClickNext() {}

void ShowerArea_FinalCleanState::Reflect(engine::TypeInfo<ShowerArea_FinalCleanState>& t) {
    // Component is the sole base in the table; ILevelState is not listed.
    t.Base<engine::Component>();
    t.Field("NextButton", &ShowerArea_FinalCleanState::NextButton);
    t.Field("Cam1", &ShowerArea_FinalCleanState::Cam1);
    t.Field("Cam2", &ShowerArea_FinalCleanState::Cam2);
    t.Method("OnEnter", &ShowerArea_FinalCleanState::OnEnter);
    t.Method("EnableNextButton", &ShowerArea_FinalCleanState::EnableNextButton);
    t.Method("OnExit", &ShowerArea_FinalCleanState::OnExit);
    t.Method("OnClickNext", &ShowerArea_FinalCleanState::OnClickNext);
}

ENGINE_REGISTER_TYPE(ShowerArea_FinalCleanState, "ShowerArea_FinalCleanState")
