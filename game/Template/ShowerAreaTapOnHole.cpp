/*
 * Implements a level step whose enter, exit and counting operations have empty bodies, and
 * publishes its camera, zoom and counter data by name. Since IncrementDishRemoveCount leaves
 * dishRemoveCount alone and does not call OnAllDishRemoved, no chain runs from a removed dish to
 * the end of the step.
 */
#include "game/Template/ShowerAreaTapOnHole.h"

void ShowerAreaTapOnHole::OnEnter() {}
void ShowerAreaTapOnHole::OnExit() {}
void ShowerAreaTapOnHole::OnAllDishRemoved() {}
void ShowerAreaTapOnHole::IncrementDishRemoveCount() {}
// Returns the constant 0 and does not read the field: with dishRemoveCount set to 3 the result is
// still 0.
int ShowerAreaTapOnHole::GetDishRemoveCount() { return 0; }
void ShowerAreaTapOnHole::OnDestroy() {}

void ShowerAreaTapOnHole::Reflect(engine::TypeInfo<ShowerAreaTapOnHole>& t) {
    // Only Component is named as a base; ILevelState, the second C++ base, is not given to the
    // table.
    t.Base<engine::Component>();
    t.Field("dishRemoveCount", &ShowerAreaTapOnHole::dishRemoveCount);
    t.Field("RequiredDishesToRemove", &ShowerAreaTapOnHole::RequiredDishesToRemove);
    t.Field("stateTransitionDelay", &ShowerAreaTapOnHole::stateTransitionDelay);
    t.Field("zoomCamera", &ShowerAreaTapOnHole::zoomCamera);
    t.Field("zoomTarget", &ShowerAreaTapOnHole::zoomTarget);
    t.Field("defaultOrthoSize", &ShowerAreaTapOnHole::defaultOrthoSize);
    t.Field("zoomedOrthoSize", &ShowerAreaTapOnHole::zoomedOrthoSize);
    t.Field("zoomDuration", &ShowerAreaTapOnHole::zoomDuration);
    t.Field("zoomOffset", &ShowerAreaTapOnHole::zoomOffset);
    t.Field("zoomCameraDepth", &ShowerAreaTapOnHole::zoomCameraDepth);
    t.Field("mainCamera", &ShowerAreaTapOnHole::mainCamera);
    t.Field("originalOrthoSize", &ShowerAreaTapOnHole::originalOrthoSize);
    t.Field("originalPosition", &ShowerAreaTapOnHole::originalPosition);
    t.Field("Cam1", &ShowerAreaTapOnHole::Cam1);
    t.Field("Cam2", &ShowerAreaTapOnHole::Cam2);
    t.Method("OnEnter", &ShowerAreaTapOnHole::OnEnter);
    t.Method("OnExit", &ShowerAreaTapOnHole::OnExit);
    t.Method("OnAllDishRemoved", &ShowerAreaTapOnHole::OnAllDishRemoved);
    t.Method("IncrementDishRemoveCount", &ShowerAreaTapOnHole::IncrementDishRemoveCount);
}

ENGINE_REGISTER_TYPE(ShowerAreaTapOnHole, "ShowerAreaTapOnHole")
