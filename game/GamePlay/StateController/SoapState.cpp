/*
 * Chains two mask phases inside one step. Enter wires the first watcher after the first pick; its
 * completion starts Step2, which swaps masks, waits for another pick and wires the second watcher.
 * Only the second completion calls Complete(), so the step keeps waiting through both phases.
 */
#include "game/GamePlay/StateController/SoapState.h"

#include "game/GamePlay/StateController/MaskWatcher.h"

void SoapState::Awake() {
    if (processUI_1) processUI_1->ResetUI(false);
    if (processUI_2) processUI_2->ResetUI(false);
}

engine::Task<> SoapState::Enter() {
    auto entry = GameState::Enter();
    co_await entry;
    processUI_1->gameObject().SetActive(true);
    progress1 = MaskWatcher(scratchCardManager1, *this);
    progress1->onProgress.Add(this, &SoapState::UpdateProcessStep1);
    progress1->OnCompleted.Add(this, &SoapState::HandleStep1Complete);
}

void SoapState::UpdateProcessStep1(float progress) {
    if (processUI_1) processUI_1->UpdateProgress(progress);
}

void SoapState::HandleStep1Complete() {
    if (processUI_1) processUI_1->SetComplete();
    onCompleteStep_1.Invoke();
    // Started without awaiting, because this is a plain callback.
    auto phase2 = Step2();
    phase2.Forget();
}

engine::Task<> SoapState::Step2() {
    // The camera is switched off and sent back while no tool is held; it is enabled again after
    // the second pick.
    _followCamera->SetEnabled(false);
    _followCamera->SetTarget(nullptr, true);
    _followCamera->BackInitPos();
    scratchCardManager1->gameObject().SetActive(false);
    scratchCardManager2->gameObject().SetActive(true);
    toolPanel2->SetActive(true);
    processUI_2->gameObject().SetActive(true);
    // The first tool itself goes, not its holder.
    if (currentTool) currentTool->SetActive(false);
    // Must be cleared before the wait: WaitForTool checks at once and would otherwise end with the
    // first tool still set.
    currentTool = nullptr;

    // The second pick comes in through the entry's pick subscription.
    auto picked = WaitForTool();
    co_await picked;

    _followCamera->SetEnabled(true);
    _followCamera->SetTarget(currentTool, true);
    // This lookup has to follow the activation of the second manager's object above, since
    // MaskWatcher finds only an active SC_Progress.
    progress2 = MaskWatcher(scratchCardManager2, *this);
    progress2->onProgress.Add(this, &SoapState::UpdateProcessStep2);
    progress2->OnCompleted.Add(this, &SoapState::HandleStep2Complete);
}

void SoapState::UpdateProcessStep2(float progress) {
    if (processUI_2) processUI_2->UpdateProgress(progress);
}

void SoapState::HandleStep2Complete() {
    if (processUI_2) processUI_2->SetComplete();
    // Raised before Complete(), so if the step was not already done, listeners still see
    // IsCompleted() as false.
    onStateCompleteEvent.Invoke();
    Complete();
}

void SoapState::Reflect(engine::TypeInfo<SoapState>& t) {
    t.Base<GameState>();
    t.Field("scratchCardManager1", &SoapState::scratchCardManager1);
    t.Field("processUI_1", &SoapState::processUI_1);
    t.Field("scratchCardManager2", &SoapState::scratchCardManager2);
    t.Field("toolPanel2", &SoapState::toolPanel2);
    t.Field("processUI_2", &SoapState::processUI_2);
    t.Field("onCompleteStep_1", &SoapState::onCompleteStep_1);
    t.Field("onStateCompleteEvent", &SoapState::onStateCompleteEvent);
    t.Field("progress1", &SoapState::progress1);
    t.Field("progress2", &SoapState::progress2);
}

ENGINE_REGISTER_TYPE(SoapState, "SoapState")
