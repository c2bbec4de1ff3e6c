#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Process/ProcessStepUI.h"

class Window_DragGlasses;

// Counts the glass panes set into the window; completes when every pane of
// its list is in.
class LevelController_Glass : public engine::Component {
public:
    std::vector<engine::Ref<Window_DragGlasses>> window_DragGlasses;
    engine::Ref<ProcessStepUI> processUI;
    int placeCount = 0;
    engine::CallbackList onComplete;

    void Place();

    void Start() override;

    static void Reflect(engine::TypeInfo<LevelController_Glass>& t);
};
