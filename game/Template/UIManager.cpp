/*
 * Answers both pointer queries with false and registers the panel references for reflection. The
 * two queries differ only in the case of the last letter and in constness.
 */
#include "game/Template/UIManager.h"

bool UIManager::IsPointerOverUI() { return false; }
// Neither callback is invoked, so work placed in them does not run.
void UIManager::TransitScene(std::function<void()>, std::function<void()>) {}
void UIManager::FinalTransit() {}
bool UIManager::IsPointerOverUi() const { return false; }
void UIManager::Awake() {}
void UIManager::Start() {}

void UIManager::Reflect(engine::TypeInfo<UIManager>& t) {
    t.Base<engine::Component>();
    t.Field("graphicRaycaster", &UIManager::graphicRaycaster);
    t.Field("gameplayPanel", &UIManager::gameplayPanel);
    t.Field("storyPanel", &UIManager::storyPanel);
    t.Field("transitionPanel", &UIManager::transitionPanel);
    t.Field("transitionPanelImage", &UIManager::transitionPanelImage);
    // The only method offered by name; TransitScene, with its two callbacks, is reachable only
    // from C++.
    t.Method("FinalTransit", &UIManager::FinalTransit);
}

ENGINE_REGISTER_TYPE(UIManager, "UIManager")
