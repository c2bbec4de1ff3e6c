/*
 * Arbitrates dragging among the frame parts and counts the placed ones. OnFrameDragStart takes the
 * lock and freezes the parts other than the picked one; OnFramePlaced raises the count, frees the
 * parts that are still active and gives the lock back. At the full count it completes the bar and
 * fires onComplete.
 */
#include "game/Window/LevelController_Window.h"

#include "engine/core/Log.h"
#include "game/Window/Window_DragFrame.h"

void LevelController_Window::Start() {
    for (auto& f : allFrames) {
        if (!f) continue;
        f->_Window = this;
        f->IsDraggable(true);
    }
    placedCount = 0;
    isLocked = false;
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->UpdateProgress(0.0f);
    }
}

void LevelController_Window::OnFrameDragStart(Window_DragFrame* current) {
    // A pick that comes in while the lock is held changes nothing, so the first part keeps its
    // claim.
    if (isLocked) return;
    isLocked = true;
    for (auto& f : allFrames)
        if (f && f.get() != current) f->IsDraggable(false);
}

void LevelController_Window::SetDragLock(bool lockState) {
    isLocked = lockState;
    for (auto& f : allFrames)
        if (f) f->IsDraggable(!lockState);
}

void LevelController_Window::OnFramePlaced(int) {
    ++placedCount;
    const int total = static_cast<int>(allFrames.size());
    if (processUI && total > 0) processUI->UpdateProgress(static_cast<float>(placedCount) / static_cast<float>(total));
    // With 4 parts, placements 1 to 3 free the active parts again; the fourth frees none. Parts
    // whose object is inactive stay frozen.
    if (placedCount < total)
        for (auto& f : allFrames)
            if (f && f->gameObject().activeSelf()) f->IsDraggable(true);
    isLocked = false;
    // The equality test ties completion to one exact count, which ResetAll makes reachable again
    // by zeroing it.
    if (placedCount == total) {
        engine::Log::Info("✅ All window frames completed!");
        if (processUI) processUI->SetComplete();
        onComplete.Invoke();
    }
}

void LevelController_Window::Complete(Window_DragFrame* frame) {
    if (!frame) return;
    // Only the first two list entries matter here. The size checks come before the indexing, so a
    // list of none or one is not read past its end.
    const bool first = !allFrames.empty() && allFrames[0].get() == frame;
    const bool second = allFrames.size() > 1 && allFrames[1].get() == frame;
    if (!first && !second) return;
    ++frameCount;
    if (first && allFrames.size() > 1 && allFrames[1] && allFrames[1]->_dragController)
        allFrames[1]->_dragController->isMoveAble = true;
}

void LevelController_Window::ResetAll() {
    placedCount = 0;
    isLocked = false;
    for (auto& f : allFrames) {
        if (!f) continue;
        // The part goes through its own reset before it is made draggable, so it can be picked
        // again from its reset state.
        f->ResetTool();
        f->IsDraggable(true);
    }
    if (processUI) processUI->UpdateProgress(0.0f);
}

void LevelController_Window::Reflect(engine::TypeInfo<LevelController_Window>& t) {
    t.Base<engine::Component>();
    t.Field("allFrames", &LevelController_Window::allFrames);
    t.Field("isLocked", &LevelController_Window::isLocked);
    t.Field("processUI", &LevelController_Window::processUI);
    t.Field("placedCount", &LevelController_Window::placedCount);
    t.Field("onComplete", &LevelController_Window::onComplete);
    t.Field("frameCount", &LevelController_Window::frameCount);
    t.Method("SetDragLock", &LevelController_Window::SetDragLock);
    t.Method("OnFramePlaced", &LevelController_Window::OnFramePlaced);
    t.Method("ResetAll", &LevelController_Window::ResetAll);
}

ENGINE_REGISTER_TYPE(LevelController_Window, "LevelController_Window")
