// The staged level's step machine: the run of its steps, the pick channel,
// completion, exits and the faults that stop a run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/Process/ProcessStepUI.h"
#include "tests/game/GamePlay/StagedRig.h"

namespace {

using engine::LogLevel;
using staged::Notices;
using staged::PlainState;

// The test framework builds a new fixture for every test, so the rig's constructor gives each one
// its own scene and log and an emptied dispatcher and notice list.
struct StateMachineTest : ::testing::Test, staged::Rig {};

TEST(StateControllerEmpty, AnEmptyListOnlyLogsCompletionOnTheFirstFrame) {
    engine::testing::Harness h;
    h.NewScene("Pool").CreateObject("States").AddComponent<StateController>();
    // The whole log is compared below, so an extra line of any kind would fail the test. That is
    // why it uses a bare harness without the rig's objects.
    h.StepFrame();
    EXPECT_EQ(h.log().Lines(), (std::vector<std::string>{"[StateController] All states completed!"}));
}

TEST_F(StateMachineTest, StepsRunInOrderThroughPickCompletionAndExit) {
    PlainState& a = Step("Yard", StateName::state_1);
    engine::GameObject& panel = s.CreateObject("PanelA");
    // Hidden first, so that finding it active after one frame proves the step's entry opened it.
    panel.SetActive(false);
    a.toolPanel = panel;
    engine::GameObject& hammer = Tool(a, ToolType::Hammer, "Hammer");
    engine::GameObject& broom = Tool(a, ToolType::Broom, "Broom");
    PlainState& b = Step("Roof", StateName::state_2);
    // With the move home switched off here, the "Back Init" count has to stay at 1, the one logged
    // by Yard.
    b.backInitOnJoin = false;
    engine::GameObject& mop = Tool(b, ToolType::Mob, "Mop");
    Controller({a, b});

    h.StepFrame();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf()) << "hidden by the opening pass";
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(Holder(hammer).activeSelf());
    EXPECT_FALSE(Holder(broom).activeSelf());
    EXPECT_TRUE(Holder(mop).activeSelf()) << "still shown until its own entry hides it";
    EXPECT_EQ(Count("Back Init"), 1);
    EXPECT_EQ(Count("[GameState] Enter"), 0) << "waits for the pick";

    // The pick acts inside this call: the holders and currentTool are checked before another frame
    // runs. Hammer is in Yard's table, so its holder shows while Broom's stays hidden.
    picks.SelectTool(ToolType::Hammer);
    EXPECT_EQ(picks.CurrentTool(), ToolType::Hammer);
    EXPECT_TRUE(Holder(hammer).activeSelf());
    EXPECT_FALSE(Holder(broom).activeSelf());
    EXPECT_EQ(a.currentTool.get(), &hammer);
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Enter: state_1"), 1);
    h.StepFrames(3);
    EXPECT_EQ(Count("[GameState] Exit"), 0) << "waits for completion";

    // The baseline is read before Complete, so pulses from entry or from the pick are not counted
    // as part of finishing the step.
    const int pulsesBefore = h.vibration().Count();
    a.Complete();
    EXPECT_TRUE(a.IsCompleted());
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Exit: state_1"), 1);
    EXPECT_GT(h.vibration().Count(), pulsesBefore);
    EXPECT_FALSE(Holder(hammer).activeSelf());
    EXPECT_TRUE(a.gameObject().activeSelf()) << "a finished step stays active";
    EXPECT_TRUE(panel.activeSelf()) << "the exit leaves the panel";
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_EQ(Count("Back Init"), 1) << "the second step does not move the camera home";

    // Roof is already waiting, so the pick and the completion can both be given before the next
    // frame. Two frames are then enough for it to enter, exit and end the run.
    picks.SelectTool(ToolType::Mob);
    b.Complete();
    h.StepFrames(2);
    EXPECT_EQ(Count("[StateController] All states completed!"), 1);
    // After the last step the index rests on that step, 1 in a list of two, and does not move on
    // to 2.
    EXPECT_EQ(controller->currentIndex, 1);
    // The order matters as much as the entries: Yard's EndState comes before Roof's ChangeState,
    // so a step has finished its exit before the next one announces itself.
    const std::vector<std::pair<EventType, StateName>> expected = {{EventType::EndState, StateName::state_1},
                                                                   {EventType::ChangeState, StateName::state_2},
                                                                   {EventType::EndState, StateName::state_2}};
    EXPECT_EQ(Notices::seen, expected) << "ChangeState only for the step without a panel";
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// A step that completes itself as soon as its base entry is through.
struct SelfCompleting : PlainState {
    // If the base entry has to wait, this waits with it. If it does not, Complete runs within the
    // same call, and the step is already complete when the run comes to wait for completion.
    engine::Task<> Enter() override {
        auto entry = GameState::Enter();
        co_await entry;
        Complete();
    }
};

TEST_F(StateMachineTest, APresetToolAndAnEarlyCompletionGoOnWithoutWaitingAFrame) {
    auto& st = s.CreateObject("Gate").AddComponent<SelfCompleting>();
    st.backInitOnJoin = false;
    engine::GameObject& cloth = Tool(st, ToolType::Cloth, "Cloth");
    st.currentTool = cloth;
    // The tool is set beforehand, so no pick is needed, and no frame is stepped in this test. A
    // run that is complete right after this call shows that both waits test their condition before
    // suspending.
    engine::Task<> run = st.Run();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Count("[GameState] Enter: state_1"), 1);
    EXPECT_EQ(Count("[GameState] Exit: state_1"), 1);
}

TEST_F(StateMachineTest, EntryResetsTheBarAndCompleteFinishesItOnce) {
    engine::GameObject& barObj = s.CreateObject("Bar");
    // The hidden bar and the 0.4 progress are deliberately wrong starting values: entry has to
    // show the bar and set the progress to 0. No tool is picked, so this also shows that the reset
    // comes before the wait for a pick.
    barObj.SetActive(false);
    ProcessStepUI& bar = barObj.AddComponent<ProcessStepUI>();
    PlainState& st = Step("Yard", StateName::state_3);
    st.backInitOnJoin = false;
    st.processUI = bar;
    st.currentProcess = 0.4f;
    engine::Task<> run = st.Run();
    EXPECT_TRUE(barObj.activeSelf());
    EXPECT_EQ(st.currentProcess, 0.0f);
    st.Complete();
    // The second call must do nothing; without that guard the log would hold "Completed" twice.
    st.Complete();
    EXPECT_EQ(Count("Completed"), 1);
}

TEST_F(StateMachineTest, APickTheTableLacksHidesEveryHolderAndKeepsWaiting) {
    PlainState& st = Step("Yard", StateName::state_1);
    st.backInitOnJoin = false;
    engine::GameObject& hammer = Tool(st, ToolType::Hammer, "Hammer");
    engine::GameObject& broom = Tool(st, ToolType::Broom, "Broom");
    engine::Task<> run = st.Run();
    // No frame runs between these two picks. Broom is in the table and sets a tool, but Polish is
    // not, so it clears currentTool and hides both holders before the waiting step looks again.
    // toolName still records Polish. Enter therefore stays at 0 over three frames, until Hammer
    // supplies a tool.
    picks.SelectTool(ToolType::Broom);
    picks.SelectTool(ToolType::Polish);
    EXPECT_FALSE(Holder(hammer).activeSelf());
    EXPECT_FALSE(Holder(broom).activeSelf());
    EXPECT_FALSE(st.currentTool);
    EXPECT_EQ(st.toolName, ToolType::Polish);
    h.StepFrames(3);
    EXPECT_EQ(Count("[GameState] Enter"), 0);
    picks.SelectTool(ToolType::Hammer);
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Enter"), 1);
}

TEST_F(StateMachineTest, AFinishedStepStillShowsItsOwnToolForALaterPickOfTheSameKind) {
    PlainState& a = Step("Yard", StateName::state_1);
    engine::GameObject& broomA = Tool(a, ToolType::Broom, "BroomA");
    PlainState& b = Step("Path", StateName::state_2);
    engine::GameObject& broomB = Tool(b, ToolType::Broom, "BroomB");
    engine::GameObject& hose = Tool(b, ToolType::WaterHoze, "Hose");
    Controller({a, b});
    h.StepFrame();
    picks.SelectTool(ToolType::Broom);
    a.Complete();
    h.StepFrames(2);
    // Asserted rather than expected, because the later check that this holder shows again means
    // nothing unless it was hidden here.
    ASSERT_FALSE(Holder(broomA).activeSelf()) << "hidden by the first step's exit";

    picks.SelectTool(ToolType::Broom);
    EXPECT_TRUE(Holder(broomB).activeSelf());
    EXPECT_TRUE(Holder(broomA).activeSelf()) << "the finished step still hears the pick";
    // Both steps handle this pick, each against its own table. Path has a hose and shows it; Yard
    // has none, so it hides its broom and drops its current tool.
    picks.SelectTool(ToolType::WaterHoze);
    EXPECT_FALSE(Holder(broomA).activeSelf());
    EXPECT_TRUE(Holder(hose).activeSelf());
    EXPECT_EQ(a.currentTool, nullptr) << "the first step's table has no hose";
}

TEST_F(StateMachineTest, AFollowToolStepPutsTheCameraOnThePickedTool) {
    PlainState& st = Step("Roof", StateName::state_4);
    st.isFollowTool = true;
    engine::GameObject& gun = Tool(st, ToolType::PaintGun, "Gun");
    gun.transform().SetPosition({5, -2, 0});
    engine::Task<> run = st.Run();
    // Six frames of 0.125 give the camera 0.75 of game time to travel home from (3, 3, -10).
    h.StepFrames(6);
    EXPECT_EQ(camObj.transform().position(), (engine::Vector3{0, 0, -10})) << "moved home at entry";
    picks.SelectTool(ToolType::PaintGun);
    h.StepFrame();
    EXPECT_EQ(follow->target().get(), &gun);
    // The camera takes x and y from the gun, 5 and -2, but keeps its own z of -10 instead of the
    // gun's 0.
    EXPECT_EQ(camObj.transform().position(), (engine::Vector3{5, -2, -10}));
}

TEST(StateMachineFaults, AFaultInAStepStopsTheRunThereAndIsLogged) {
    using Breaker = std::function<void(staged::Rig&, PlainState&)>;
    // Each entry damages the first step or the scene in one way before the controller exists. No
    // tool is picked in this test, so the fault has to surface without one.
    const std::pair<const char*, Breaker> faults[] = {
        {"an empty tool entry", [](staged::Rig&, PlainState& st) { st.toolDiction[ToolType::Wiper] = nullptr; }},
        {"a tool without a holder",
         [](staged::Rig& r, PlainState& st) { st.toolDiction[ToolType::Wiper] = r.s.CreateObject("LooseWiper"); }},
        {"no follow camera", [](staged::Rig&, PlainState& st) { st._followCamera = nullptr; }},
        {"no pick channel", [](staged::Rig& r, PlainState&) { engine::DestroyImmediate(r.picks.gameObject()); }},
    };
    for (auto& [what, breakIt] : faults) {
        // A rig per entry keeps the faults apart: one breaker destroys the pick channel, and the
        // error count of 1 must start from an empty log.
        staged::Rig r;
        PlainState& a = r.Step("Yard", StateName::state_1);
        PlainState& b = r.Step("Path", StateName::state_2);
        breakIt(r, a);
        r.Controller({a, b});
        r.h.StepFrames(3);
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 1) << what << "\n" << r.h.log().Dump();
        EXPECT_FALSE(b.gameObject().activeSelf()) << what;
        // The missing completion line, together with the second step staying hidden, shows that
        // the run stopped at the fault and did not skip to the next step.
        EXPECT_EQ(r.Count("[StateController]"), 0) << what;
    }
}

TEST_F(StateMachineTest, AStepDestroyedWhileWaitingEndsTheRunWithAFault) {
    PlainState& a = Step("Yard", StateName::state_1);
    PlainState& b = Step("Path", StateName::state_2);
    Controller({a, b});
    h.StepFrame();
    // After one frame the run is waiting for a pick on this step. Destroying the step turns that
    // wait into a single error over the next two frames, and Path, hidden by the opening pass, is
    // not opened in its place.
    engine::DestroyImmediate(a.gameObject());
    h.StepFrames(2);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_FALSE(b.gameObject().activeSelf());
}

}  // namespace
