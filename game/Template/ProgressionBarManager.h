#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class ProgressStateController;

// Progression bar manager (progress UI template): holds its scene data; every operation does nothing.
// Nothing writes Instance, so it stays empty.
class ProgressionBarManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> progressionBar;
    engine::Ref<ProgressStateController> _progressionStateController;
    engine::Ref<engine::Image> ActiveStateFillBg;

    void SetStartProgressionBarInstanceState(int index);
    void SetEndProgressionBarInstanceState(int index);
    void SetAmountProgressionBarInstanceState(int index, float amount);
    void TurnOnProgressionBar();
    void TurnOffProgressionBar();
    void EnableProgressionBarClosure();
    void ResetCurrentStateFull();
    static engine::Ref<ProgressionBarManager> Instance() { return instance_; }

    void Awake() override;

    static void Reflect(engine::TypeInfo<ProgressionBarManager>& t);

private:
    static inline engine::Ref<ProgressionBarManager> instance_;
};
