#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

class Window_DragFrame;

// The window frame step: hands out the drag lock (one frame part at a
// time), counts the parts nailed in and completes when all are.
class LevelController_Window : public engine::Component {
public:
    std::vector<engine::Ref<Window_DragFrame>> allFrames;
    bool isLocked = false;
    engine::Ref<ProcessStepUI> processUI;
    int placedCount = 0;
    engine::CallbackList onComplete;
    int frameCount = 0;

    // A part was picked: lock, and freeze every other part.
    void OnFrameDragStart(Window_DragFrame* current);
    // num is not read.
    void OnFramePlaced(int num);
    // Every part, placed ones included, draggable exactly when unlocked.
    void SetDragLock(bool lockState);
    // Once the first part is in, the second follows the finger directly.
    void Complete(Window_DragFrame* frame);
    void ResetAll();

    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Window>& t);
};
