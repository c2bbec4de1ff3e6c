#pragma once
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/SC_Progress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GamePlay/StateController/GameState.h"
#include "game/Process/ProcessStepUI.h"

// Soaping in two phases, one mask each. The first pick works the first
// mask with its own bar; when its watcher finishes, the second mask, its
// panel and bar come up and the second pick works it. The step ends when
// the second watcher finishes.
class SoapState : public GameState {
public:
    engine::CallbackList onCompleteStep_1;      // the first mask is done
    engine::CallbackList onStateCompleteEvent;  // the second mask is done

    engine::Task<> Enter() override;

    void Awake() override;

    static void Reflect(engine::TypeInfo<SoapState>& t);

protected:
    engine::Ref<Vantrel::ScratchCardManager> scratchCardManager1;
    engine::Ref<ProcessStepUI> processUI_1;
    engine::Ref<Vantrel::ScratchCardManager> scratchCardManager2;
    engine::Ref<engine::GameObject> toolPanel2;
    engine::Ref<ProcessStepUI> processUI_2;
    engine::Ref<SC_Progress> progress1;
    engine::Ref<SC_Progress> progress2;

private:
    void UpdateProcessStep1(float progress);
    void HandleStep1Complete();
    // The second phase; runs on its own, so a fault in it stops only it.
    engine::Task<> Step2();
    void UpdateProcessStep2(float progress);
    void HandleStep2Complete();
};
