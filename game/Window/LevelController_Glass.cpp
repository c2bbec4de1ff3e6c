/*
 * Tracks how many panes are placed and shows the fraction on the progress bar. Start gives each
 * pane a pointer back to this controller, through which Place can be reached. When the count gets
 * to the list size, Place completes the bar first and then fires onComplete.
 */
#include "game/Window/LevelController_Glass.h"

#include "game/Window/Window_DragGlasses.h"

void LevelController_Glass::Start() {
    placeCount = 0;
    for (auto& pane : window_DragGlasses)
        if (pane) pane->_Glass = this;
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->UpdateProgress(0.0f);
    }
}

void LevelController_Glass::Place() {
    ++placeCount;
    // The total is the list size, so an empty entry counts toward it as well, although Start skips
    // it.
    const int total = static_cast<int>(window_DragGlasses.size());
    if (processUI && total > 0) processUI->UpdateProgress(static_cast<float>(placeCount) / static_cast<float>(total));
    if (placeCount < total) return;
    if (processUI) processUI->SetComplete();
    onComplete.Invoke();
}

void LevelController_Glass::Reflect(engine::TypeInfo<LevelController_Glass>& t) {
    t.Base<engine::Component>();
    t.Field("window_DragGlasses", &LevelController_Glass::window_DragGlasses);
    t.Field("processUI", &LevelController_Glass::processUI);
    t.Field("placeCount", &LevelController_Glass::placeCount);
    t.Field("onComplete", &LevelController_Glass::onComplete);
    t.Method("Place", &LevelController_Glass::Place);
}

ENGINE_REGISTER_TYPE(LevelController_Glass, "LevelController_Glass")
