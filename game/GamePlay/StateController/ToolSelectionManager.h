#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/StateController/ToolType.h"

// The pick channel of a staged scene: tool buttons hand a kind here and the
// steps that entered hear it. The latest one created is the Instance; it is
// not kept across scene loads.
class ToolSelectionManager : public engine::Component {
public:
    static inline engine::Ref<ToolSelectionManager> Instance;

    engine::Event<ToolType> OnToolSelected;

    // CurrentTool := kind, then OnToolSelected(kind) in subscription order.
    void SelectTool(ToolType kind);
    ToolType CurrentTool() const { return currentTool_; }

    void Awake() override;

    static void Reflect(engine::TypeInfo<ToolSelectionManager>& t);

private:
    ToolType currentTool_ = ToolType::Broom;
};
