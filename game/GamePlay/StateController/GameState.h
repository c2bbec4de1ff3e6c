#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/GamePlay/FollowCamera2D.h"
#include "game/GamePlay/StateController/StateName.h"
#include "game/GamePlay/StateController/ToolType.h"
#include "game/GamePlay/StateController/ToolTypeDictionary.h"
#include "game/Process/ProcessStepUI.h"

// One step of a staged level. Run() is its whole life: Enter() shows its
// tools and waits for the player's pick, then the step waits until
// Complete() is called, and Exit() ends it with a success pulse and an
// EndState notice. Tools are shown and hidden through their parent object
// (the holder), never by themselves.
//
// Concrete steps override Enter() (awaiting or just starting the base
// entry) and may override Exit(); they never override Run(),
// HandleToolSelected() or GetToolSelected().
class GameState : public engine::Component {
public:
    StateName stateName = StateName::state_1;
    ToolType toolName = ToolType::Broom;           // kind of the last pick
    engine::Ref<engine::GameObject> currentTool;   // the picked tool; the tool wait ends once set

    bool IsCompleted() const { return isCompleted_; }

    virtual engine::Task<> Enter();
    virtual engine::Task<> Exit();
    virtual engine::Task<> Run();

    // Both check at once, then once per frame. A step destroyed while one
    // waits ends the wait with a MissingReference fault.
    engine::Task<> WaitForTool();
    engine::Task<> WaitForComplete();

    // Marks the step done and completes its bar; later calls do nothing.
    void Complete();

    void OnDisable() override;

    static void Reflect(engine::TypeInfo<GameState>& t);

protected:
    GameState() = default;

    // The pick handler the base entry subscribes: remembers the kind and its
    // tool, hides every holder of this step and shows the picked one's.
    virtual void HandleToolSelected(ToolType kind);
    // Remembers the pick without showing or hiding anything.
    virtual engine::Ref<engine::GameObject> GetToolSelected(ToolType kind);
    void UpdateProcess(float progress);

    // The holder of a tool; a tool without one is an error of the scene data.
    static engine::GameObject& HolderOf(engine::GameObject& tool);

    engine::Ref<ProcessStepUI> processUI;
    float currentProcess = 0.0f;
    ToolTypeDictionary toolDiction;
    engine::Ref<engine::GameObject> toolPanel;
    engine::Ref<FollowCamera2D> _followCamera;
    bool isFollowTool = false;
    bool backInitOnJoin = true;

private:
    bool isCompleted_ = false;
};
