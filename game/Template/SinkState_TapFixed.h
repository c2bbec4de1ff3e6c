#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/Template/ILevelState.h"

// Sink step of the template kitchen (tap fixed): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class SinkState_TapFixed : public engine::Component, public ILevelState {
public:
    engine::Ref<engine::GameObject> TapFixPanel;
    engine::Ref<engine::GameObject> DirtyTap;
    engine::Ref<engine::GameObject> CleanTap;
    engine::Ref<engine::Button> tapButton;
    float stateTransitionDelay = 0.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnClickTapFixButton();

    static void Reflect(engine::TypeInfo<SinkState_TapFixed>& t);
};
