/*
 * Counts removed books against a fixed total and drives the progress bar from that count.
 * OnStartStep opens input and shows the bar, OnRemoveBook advances the count and sinks one book,
 * and once the total is reached it hides the bar, fires onComplete and then shuts the raycaster.
 */
#include "game/Wall/PaperManager.h"

#include "engine/tween/Tweens.h"
#include "game/GameCore/MyVibrator.h"

void PaperManager::Start() {
    if (processUI) processUI->UpdateProgress(0.0f);
}

void PaperManager::OnStartStep() {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    if (processUI) {
        processUI->UpdateProgress(0.0f);
        processUI->gameObject().SetActive(true);
    }
}

void PaperManager::OnRemoveBook(engine::Ref<engine::GameObject> book) {
    ++bookRemoved;
    // Guards the division against a zero total. The casts keep the fraction, so 1 of 4 books gives
    // 0.25 and not 0.
    if (processUI && totalBook > 0)
        processUI->UpdateProgress(static_cast<float>(bookRemoved) / static_cast<float>(totalBook));
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    if (book) {
        engine::Transform& t = book->transform();
        engine::tween::MoveY(t, t.position().y - 5.0f, 1.0f)
            .SetEase(engine::tween::Ease::InOutSine)
            .OnComplete([book] {
                // This runs a second after the tap, so the captured Ref is tested again in case
                // the book is gone by then.
                if (book) book->SetActive(false);
            });
    }
    // The count decides completion, not the tween, so onComplete runs while the last book is still
    // sinking.
    if (bookRemoved < totalBook) return;
    if (processUI) {
        processUI->SetComplete();
        processUI->gameObject().SetActive(false);
    }
    onComplete.Invoke();
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
}

void PaperManager::Reflect(engine::TypeInfo<PaperManager>& t) {
    t.Base<engine::Component>();
    t.Field("graphicRaycaster", &PaperManager::graphicRaycaster);
    t.Field("totalBook", &PaperManager::totalBook);
    t.Field("processUI", &PaperManager::processUI);
    t.Field("onComplete", &PaperManager::onComplete);
    t.Field("bookRemoved", &PaperManager::bookRemoved);
    t.Method("OnStartStep", &PaperManager::OnStartStep);
    t.Method("OnRemoveBook", &PaperManager::OnRemoveBook);
}

ENGINE_REGISTER_TYPE(PaperManager, "PaperManager")
