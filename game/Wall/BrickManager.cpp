/*
 * Counts placed bricks, feeds the share to the progress bar and fires the completion callbacks
 * once the total is reached. The bar is optional throughout.
 */
#include "game/Wall/BrickManager.h"

void BrickManager::Start() {
    brickPlaced = 0;
    if (processUI) processUI->UpdateProgress(0.0f);
}

void BrickManager::OnJoinStep() {
    if (processUI) processUI->gameObject().SetActive(true);
}

// Expects one call per brick. With totalBrick 4, the calls report 0.25, 0.5, 0.75 and 1.0, and the
// fourth goes on to completion. The totalBrick > 0 test prevents a division by zero.
void BrickManager::OnPlace() {
    ++brickPlaced;
    if (processUI && totalBrick > 0)
        processUI->UpdateProgress(static_cast<float>(brickPlaced) / static_cast<float>(totalBrick));
    if (brickPlaced < totalBrick) return;
    if (processUI) processUI->SetComplete();
    OnCompleteAction.Invoke();
}

void BrickManager::Reflect(engine::TypeInfo<BrickManager>& t) {
    t.Base<engine::Component>();
    t.Field("processUI", &BrickManager::processUI);
    t.Field("totalBrick", &BrickManager::totalBrick);
    t.Field("brickPlaced", &BrickManager::brickPlaced);
    t.Field("OnCompleteAction", &BrickManager::OnCompleteAction);
    t.Method("OnPlace", &BrickManager::OnPlace);
    t.Method("OnJoinStep", &BrickManager::OnJoinStep);
}

ENGINE_REGISTER_TYPE(BrickManager, "BrickManager")
