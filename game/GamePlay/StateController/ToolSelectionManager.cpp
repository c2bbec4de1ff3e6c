/*
 * Stores the latest picked kind and relays it to the subscribed steps.
 */
#include "game/GamePlay/StateController/ToolSelectionManager.h"

void ToolSelectionManager::Awake() { Instance = this; }

void ToolSelectionManager::SelectTool(ToolType kind) {
    currentTool_ = kind;
    // A pick nobody hears is still stored, but it is not replayed to later subscribers.
    if (OnToolSelected.HasListeners()) OnToolSelected.Invoke(kind);
}

void ToolSelectionManager::Reflect(engine::TypeInfo<ToolSelectionManager>& t) {
    t.Base<engine::Component>();
    t.Method("SelectTool", &ToolSelectionManager::SelectTool);
}

ENGINE_REGISTER_TYPE(ToolSelectionManager, "ToolSelectionManager")
