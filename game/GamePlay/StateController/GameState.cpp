/*
 * Runs one step of a level as a coroutine: Run awaits Enter, then the completed flag, then Exit.
 * Enter resets the step and waits for a tool, which arrives when ToolSelectionManager's callback
 * reaches HandleToolSelected and sets currentTool. Complete raises the flag that lets Run go on to
 * Exit, and OnDisable takes the pick subscription away again.
 */
#include "game/GamePlay/StateController/GameState.h"

#include "engine/core/Log.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GamePlay/StateController/ToolSelectionManager.h"
#include "game/Observer/EventDispatcher.h"

// Tools are shown and hidden through their parent object, so a tool without a parent faults here.
engine::GameObject& GameState::HolderOf(engine::GameObject& tool) {
    engine::Transform* holder = tool.transform().parent();
    if (!holder) throw engine::MissingReference("The tool " + tool.name + " has no holder object.");
    return holder->gameObject();
}

engine::Task<> GameState::Run() {
    auto enter = Enter();
    // An override that returns early does not end the step; Run still waits for isCompleted_
    // below.
    co_await enter;
    auto done = WaitForComplete();
    co_await done;
    auto exit = Exit();
    co_await exit;
}

engine::Task<> GameState::Enter() {
    isCompleted_ = false;
    currentProcess = 0.0f;
    if (processUI) {
        processUI->gameObject().SetActive(true);
        processUI->ResetUI(false);
    }
    if (backInitOnJoin) {
        // Dropping the target keeps the follow from pulling against the glide, and SetTarget also
        // lowers the flag that could make BackInitPos return at once.
        _followCamera->SetTarget(nullptr, true);
        _followCamera->BackInitPos();
    }
    if (toolPanel) toolPanel->SetActive(true);
    else EventDispatcher::Dispatch(EventType::ChangeState, stateName);
    gameObject().SetActive(true);
    for (auto& [kind, tool] : toolDiction) HolderOf(*tool).SetActive(false);
    // Subscribed before the wait below, since a pick made in the panel reaches currentTool through
    // this callback.
    ToolSelectionManager::Instance->OnToolSelected.Add(this, &GameState::HandleToolSelected);

    // The wait tests currentTool and not the pick itself, so a tool that is already set lets the
    // entry go on at once.
    auto picked = WaitForTool();
    co_await picked;

    if (isFollowTool && currentTool) _followCamera->SetTarget(currentTool, true);
    engine::Log::Info(engine::Format("[GameState] Enter: {0}", ToString(stateName)));
}

engine::Task<> GameState::Exit() {
    engine::Log::Info(engine::Format("[GameState] Exit: {0}", ToString(stateName)));
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);
    if (currentTool) HolderOf(*currentTool).SetActive(false);
    EventDispatcher::Dispatch(EventType::EndState, stateName);
    co_return;
}

engine::Task<> GameState::WaitForTool() {
    // The predicate faults once this step is gone, so the waiting task never
    // comes back to a destroyed step.
    engine::WaitUntil picked{[self = engine::Ref<GameState>(this)] { return static_cast<bool>(self->currentTool); }};
    co_await std::move(picked);
}

engine::Task<> GameState::WaitForComplete() {
    engine::WaitUntil done{[self = engine::Ref<GameState>(this)] { return self->isCompleted_; }};
    co_await std::move(done);
}

void GameState::HandleToolSelected(ToolType kind) {
    // A kind missing from toolDiction leaves currentTool null: every tool is then hidden and an
    // entry still waiting keeps waiting.
    GetToolSelected(kind);
    // All holders are hidden before the picked one is shown, because tools may share a holder and
    // the other order could hide it again.
    for (auto& [k, tool] : toolDiction)
        if (tool) HolderOf(*tool).SetActive(false);
    if (currentTool) HolderOf(*currentTool).SetActive(true);
}

engine::Ref<engine::GameObject> GameState::GetToolSelected(ToolType kind) {
    toolName = kind;
    auto it = toolDiction.find(kind);
    currentTool = it != toolDiction.end() ? it->second : nullptr;
    if (currentTool) return currentTool;
    return {};
}

void GameState::Complete() {
    if (isCompleted_) return;
    // Enter lowers this flag again, so the bar's SetComplete runs once per entry however often
    // Complete is called.
    isCompleted_ = true;
    if (processUI) processUI->SetComplete();
}

void GameState::UpdateProcess(float progress) {
    currentProcess = progress;
    if (processUI) processUI->UpdateProgress(progress);
}

void GameState::OnDisable() {
    // Nothing to leave once the pick channel itself is gone (the scene is unloading).
    if (auto* picks = ToolSelectionManager::Instance.get())
        picks->OnToolSelected.Remove(this, &GameState::HandleToolSelected);
}

void GameState::Reflect(engine::TypeInfo<GameState>& t) {
    t.Base<engine::Component>();
    t.Field("stateName", &GameState::stateName);
    t.Field("processUI", &GameState::processUI);
    t.Field("currentProcess", &GameState::currentProcess);
    t.Field("toolDiction", &GameState::toolDiction);
    t.Field("toolName", &GameState::toolName);
    t.Field("currentTool", &GameState::currentTool);
    t.Field("toolPanel", &GameState::toolPanel);
    t.Field("_followCamera", &GameState::_followCamera);
    t.Field("isFollowTool", &GameState::isFollowTool);
    t.Field("backInitOnJoin", &GameState::backInitOnJoin);
    t.Method("Complete", &GameState::Complete);
}

ENGINE_REGISTER_TYPE(GameState, "GameState")
