/*
 * Registers a level step with two published fields; entering and leaving it run empty bodies, so
 * BG and stateTransitionDelay come through both unchanged.
 */
#include "game/Template/ShowerArea_AutoConnectPartsSkinSelection.h"

void ShowerArea_AutoConnectPartsSkinSelection::OnEnter() {}
void ShowerArea_AutoConnectPartsSkinSelection::OnExit() {}

void ShowerArea_AutoConnectPartsSkinSelection::Reflect(engine::TypeInfo<ShowerArea_AutoConnectPartsSkinSelection>& t) {
    // The table records Component alone; the ILevelState base stays a plain C++ relation.
    t.Base<engine::Component>();
    t.Field("stateTransitionDelay", &ShowerArea_AutoConnectPartsSkinSelection::stateTransitionDelay);
    t.Field("BG", &ShowerArea_AutoConnectPartsSkinSelection::BG);
    t.Method("OnEnter", &ShowerArea_AutoConnectPartsSkinSelection::OnEnter);
    t.Method("OnExit", &ShowerArea_AutoConnectPartsSkinSelection::OnExit);
}

ENGINE_REGISTER_TYPE(ShowerArea_AutoConnectPartsSkinSelection, "ShowerArea_AutoConnectPartsSkinSelection")
