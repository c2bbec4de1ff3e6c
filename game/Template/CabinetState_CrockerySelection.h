#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/Template/ILevelState.h"

// Cabinet step of the template kitchen (crockery selection): scene data for
// its level controller; OnEnter and OnExit leave the scene as it is.
class CabinetState_CrockerySelection : public engine::Component, public ILevelState {
public:
    std::vector<engine::Ref<engine::GameObject>> crokeries;
    engine::Ref<engine::GameObject> CrokeryPanel;
    engine::Ref<engine::GameObject> NextButton;

    void OnEnter() override;
    void OnExit() override;
    void OnClickNext();
    void OnClickCrokery(int index);
    void SetCrokeryInPrefs(int _index);

    static void Reflect(engine::TypeInfo<CabinetState_CrockerySelection>& t);
};
