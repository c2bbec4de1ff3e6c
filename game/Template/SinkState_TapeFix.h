#pragma once
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (tape fix): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_TapeFix : public engine::Component, public ILevelState {
public:
    float stateTransitionDelay = 0.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnTapeFixed();
    void TapeIsPlaced();

    static void Reflect(engine::TypeInfo<SinkState_TapeFix>& t);
};
