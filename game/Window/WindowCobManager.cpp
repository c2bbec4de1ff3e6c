/*
 * Turns a running count of finished pieces into bar progress and a completion event. Start zeroes
 * the count and shows an empty bar; CompleteACob adds one, and on reaching totalCob it completes
 * the bar before invoking OnComplete.
 */
#include "game/Window/WindowCobManager.h"

void WindowCobManager::Start() {
    cobCount = 0;
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->UpdateProgress(0.0f);
    }
}

void WindowCobManager::CompleteACob() {
    ++cobCount;
    // With totalCob 4 the first piece shows 0.25; a total of 0 skips the division.
    if (processUI && totalCob > 0) processUI->UpdateProgress(static_cast<float>(cobCount) / static_cast<float>(totalCob));
    if (cobCount < totalCob) return;
    if (processUI) processUI->SetComplete();
    OnComplete.Invoke();
}

void WindowCobManager::Reflect(engine::TypeInfo<WindowCobManager>& t) {
    t.Base<engine::Component>();
    t.Field("processUI", &WindowCobManager::processUI);
    t.Field("totalCob", &WindowCobManager::totalCob);
    t.Field("cobCount", &WindowCobManager::cobCount);
    t.Field("OnComplete", &WindowCobManager::OnComplete);
    t.Method("CompleteACob", &WindowCobManager::CompleteACob);
}

ENGINE_REGISTER_TYPE(WindowCobManager, "WindowCobManager")
