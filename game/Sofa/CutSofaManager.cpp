/*
 * Counts finished seams, shows their share on the progress bar and ends the step at the last one.
 * EnterStep must run first to zero the count and wake the seams' hints; each seam then calls
 * onSwing once.
 */
#include "game/Sofa/CutSofaManager.h"

#include "game/Sofa/Sofa_Cut.h"

void CutSofaManager::EnterStep() {
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->UpdateProgress(0);
    }
    totalSwingedCut = 0;
    for (auto& cut : cuts)
        if (cut) cut->EnterStep();
}

void CutSofaManager::onSwing() {
    ++totalSwingedCut;
    const int total = static_cast<int>(cuts.size());
    // The test on total avoids dividing by zero. With four seams the first report shows 0.25.
    if (processUI && total != 0)
        processUI->UpdateProgress(static_cast<float>(totalSwingedCut) / static_cast<float>(total));
    if (totalSwingedCut < total) return;
    if (processUI) {
        processUI->gameObject().SetActive(false);
        processUI->SetComplete();
    }
    gameObject().SetActive(false);
    // Raised last, when the bar and this object are already hidden, so listeners start from a
    // finished step.
    onCompleteEvent.Invoke();
}

void CutSofaManager::Reflect(engine::TypeInfo<CutSofaManager>& t) {
    t.Base<engine::Component>();
    t.Field("cuts", &CutSofaManager::cuts);
    t.Field("processUI", &CutSofaManager::processUI);
    t.Field("onCompleteEvent", &CutSofaManager::onCompleteEvent);
    t.Method("EnterStep", &CutSofaManager::EnterStep);
    t.Method("onSwing", &CutSofaManager::onSwing);
}

ENGINE_REGISTER_TYPE(CutSofaManager, "CutSofaManager")
