#pragma once
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Core/OutlineIndicator.h"
#include "game/GamePlay/StateController/GameState.h"

// Clearing the cobwebs: the step lights the webs' outlines, then, every
// frame while it is active and not done, counts the webs left under their
// holder (the blower removes them), feeds the bar with the share removed
// and is done when none is left. Its exit raises onCompletedEvent.
class WebClearState : public GameState {
public:
    engine::Ref<engine::GameObject> WebHolder;
    int totalWeb = 0;
    int removedWeb = 0;

    engine::Task<> Enter() override;
    // Raises onCompletedEvent, then the usual exit.
    engine::Task<> Exit() override;

    void Update() override;

    static void Reflect(engine::TypeInfo<WebClearState>& t);

protected:
    std::vector<engine::Ref<OutlineIndicator>> outlineIndicator;
    engine::CallbackList onCompletedEvent;
};
