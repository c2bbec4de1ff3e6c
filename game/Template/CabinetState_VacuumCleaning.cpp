/*
 * Reflects the vacuum step's progress value, its references to the vacuum, paint and progress bar
 * components, and its four named operations, then registers the type. OnEnter, OnExit, Update and
 * the rest are empty, so neither progress nor transition state changes here.
 */
#include "game/Template/CabinetState_VacuumCleaning.h"

#include "game/Template/CabinetVacuum.h"
#include "game/Template/PaintDrag.h"
#include "game/Template/VacuumCleaningProgressBar.h"

void CabinetState_VacuumCleaning::OnEnter() {}
void CabinetState_VacuumCleaning::EnableCleanCabinet() {}
void CabinetState_VacuumCleaning::OnExit() {}
void CabinetState_VacuumCleaning::AllCabinentVacummed() {}
// No per-frame work is done: a cleaningProgress of 0.4 stays 0.4, and isAlreadyTransitioning keeps
// its value.
void CabinetState_VacuumCleaning::Update() {}

void CabinetState_VacuumCleaning::Reflect(engine::TypeInfo<CabinetState_VacuumCleaning>& t) {
    t.Base<engine::Component>();
    t.Field("cleaningProgress", &CabinetState_VacuumCleaning::cleaningProgress);
    t.Field("stateTransitionDelay", &CabinetState_VacuumCleaning::stateTransitionDelay);
    t.Field("vacuumAnimator", &CabinetState_VacuumCleaning::vacuumAnimator);
    t.Field("progressBar", &CabinetState_VacuumCleaning::progressBar);
    // This flag is reflected like the settings around it, although its in-class default is false.
    t.Field("isAlreadyTransitioning", &CabinetState_VacuumCleaning::isAlreadyTransitioning);
    t.Field("vacuum", &CabinetState_VacuumCleaning::vacuum);
    t.Field("paintDrag", &CabinetState_VacuumCleaning::paintDrag);
    t.Field("scracthCardObj", &CabinetState_VacuumCleaning::scracthCardObj);
    t.Field("vacuumProgressBar", &CabinetState_VacuumCleaning::vacuumProgressBar);
    t.Field("cleanCabinet", &CabinetState_VacuumCleaning::cleanCabinet);
    t.Field("dirtyCabinet", &CabinetState_VacuumCleaning::dirtyCabinet);
    t.Method("OnEnter", &CabinetState_VacuumCleaning::OnEnter);
    t.Method("EnableCleanCabinet", &CabinetState_VacuumCleaning::EnableCleanCabinet);
    t.Method("OnExit", &CabinetState_VacuumCleaning::OnExit);
    t.Method("AllCabinentVacummed", &CabinetState_VacuumCleaning::AllCabinentVacummed);
}

ENGINE_REGISTER_TYPE(CabinetState_VacuumCleaning, "CabinetState_VacuumCleaning")
