#include "game/GamePlay/StateController/WebClearState.h"

engine::Task<> WebClearState::Enter() {
    totalWeb = WebHolder->transform().childCount();
    removedWeb = 0;
    for (auto& outline : outlineIndicator) outline->JoinGame();
    auto entry = GameState::Enter();
    co_await entry;
}

engine::Task<> WebClearState::Exit() {
    onCompletedEvent.Invoke();
    auto exit = GameState::Exit();
    co_await exit;
}

// Counts from the moment the object is active, before the pick too: an
// empty holder marks the step done on its first frame.
void WebClearState::Update() {
    // Nothing to count without the holder (a fault of the scene data).
    if (IsCompleted() || !WebHolder) return;
    const int left = WebHolder->transform().childCount();
    if (left < totalWeb) {
        removedWeb = totalWeb - left;
        UpdateProcess(static_cast<float>(removedWeb) / static_cast<float>(totalWeb));
    }
    if (left <= 0) Complete();
}

void WebClearState::Reflect(engine::TypeInfo<WebClearState>& t) {
    t.Base<GameState>();
    t.Field("WebHolder", &WebClearState::WebHolder);
    t.Field("outlineIndicator", &WebClearState::outlineIndicator);
    t.Field("onCompletedEvent", &WebClearState::onCompletedEvent);
    t.Field("totalWeb", &WebClearState::totalWeb);
    t.Field("removedWeb", &WebClearState::removedWeb);
}

ENGINE_REGISTER_TYPE(WebClearState, "WebClearState")
