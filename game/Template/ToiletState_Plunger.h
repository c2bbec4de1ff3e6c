#pragma once
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

class ToolAnimator2D;

// Toilet step of the template bathroom (plunger): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class ToiletState_Plunger : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;
    engine::Ref<ToolAnimator2D> toolAnimator;

    void OnEnter() override;
    void OnExit() override;
    void OnWaterDrained();
    void CallAfterWaterHasDrained();

    static void Reflect(engine::TypeInfo<ToiletState_Plunger>& t);
};
