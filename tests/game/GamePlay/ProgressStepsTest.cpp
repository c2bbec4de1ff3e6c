// The staged steps that end on a measured progress: the mask steps (one
// watcher each, soap with two), the counting steps (leaves, cobwebs), their
// bars, completion lists and the faults that stop a run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Core/OutlineIndicator.h"
#include "game/Core/SC_Progress.h"
#include "game/GamePlay/StateController/ClearLeaveState.h"
#include "game/GamePlay/StateController/DustWebState.h"
#include "game/GamePlay/StateController/PolishState.h"
#include "game/GamePlay/StateController/ReuClearState.h"
#include "game/GamePlay/StateController/RoofState.h"
#include "game/GamePlay/StateController/SoapState.h"
#include "game/GamePlay/StateController/WebClearState.h"
#include "game/Process/ProcessStepUI.h"
#include "tests/game/Core/ScratchRig.h"
#include "tests/game/GamePlay/StagedRig.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using staged::Notices;
using Seen = std::vector<std::pair<EventType, StateName>>;

// The steps with the fields scene data would set made reachable.
template <class S>
struct Open : S {
    using S::_followCamera;
    using S::backInitOnJoin;
    using S::currentProcess;
    using S::isFollowTool;
    using S::processUI;
    using S::toolDiction;
    using S::toolPanel;
};
// These are real component types, not just views. The steps are created as them, which is what
// makes the later casts from `GameState&` back to `Dust&` and its siblings valid.
struct Dust : Open<DustWebState> {};
struct Polish : Open<PolishState> {};
struct Reu : Open<ReuClearState> {};
struct Roof : Open<RoofState> {
    using RoofState::dirtyRoof;
};
struct Soap : Open<SoapState> {
    using SoapState::processUI_1;
    using SoapState::processUI_2;
    using SoapState::scratchCardManager1;
    using SoapState::scratchCardManager2;
    using SoapState::toolPanel2;
};
struct Leaves : Open<ClearLeaveState> {
    using ClearLeaveState::LeavesHolder;
    using ClearLeaveState::OnCompletedState;
};
struct Webs : Open<WebClearState> {
    using WebClearState::onCompletedEvent;
    using WebClearState::outlineIndicator;
};

// Plain pointers into the scene, which owns the objects. `value` reads the fill image itself, so
// it shows what the bar displays and not what the step reported.
struct Bar {
    ProcessStepUI* ui = nullptr;
    engine::Image* fill = nullptr;
    engine::GameObject& object() const { return ui->gameObject(); }
    float value() const { return fill->fillAmount; }
};

// A bar with its fill image, hidden until a step shows it.
Bar MakeBar(engine::Scene& s, const std::string& name) {
    engine::GameObject& o = s.CreateObject(name);
    o.SetActive(false);
    Bar b;
    b.fill = &s.CreateObject(name + "Fill", &o.transform()).AddComponent<engine::Image>();
    b.ui = &o.AddComponent<ProcessStepUI>();
    b.ui->fillBar = b.fill;
    return b;
}

// A dirt mask whose card manager carries its watcher.
rig::Card MakeMask(engine::Scene& s, const std::string& name) {
    rig::Card c = rig::MakeCard(s);
    c.root->name = name;
    // The watcher sits on the card's root object, which is active. A fault case further down puts
    // it on an inactive child to show that it isn't found there.
    c.root->AddComponent<SC_Progress>().scratchCard = c.card;
    return c;
}

// Sets every mask texel: the watcher reads it on the next frame.
void Paint(const rig::Card& c, uint8_t v) {
    c.card->ClearInstantly();
    // The level is the share reported: 128 gives 128/255, about 0.50, and leaves the mask
    // unfinished, while 204 gives 0.8 and lets the watcher finish.
    c.mask().Fill({v, v, v, v});
}

// Reaches a step's table and reported progress whatever its kind.
struct Access : GameState {
    // Naming the field through `Access` satisfies the protected-access rule, yet the resulting
    // pointer belongs to `GameState` and so works on a step of any kind. No object ever has to be
    // an `Access`.
    static ToolTypeDictionary& Tools(GameState& g) { return g.*(&Access::toolDiction); }
    static float Progress(GameState& g) { return g.*(&Access::currentProcess); }
};

// A tool object under its own holder, entered in the step's table.
engine::GameObject& ToolOf(engine::Scene& s, GameState& st, ToolType kind, const std::string& name, Vector3 at = {}) {
    // Each tool needs a parent of its own because picking and leaving a step show and hide the
    // parent, not the tool. With a shared holder, one pick would reveal every tool under it.
    engine::GameObject& holder = s.CreateObject(name + "Holder");
    engine::GameObject& tool = s.CreateObject(name, &holder.transform());
    tool.transform().SetPosition(at);
    Access::Tools(st)[kind] = tool;
    return tool;
}

// Takes for granted that the tool has a parent, as those from `ToolOf` do; a root object would
// give a null parent here.
engine::GameObject& Holder(const engine::GameObject& tool) { return tool.transform().parent()->gameObject(); }

// Returns null for a missing name. The mask test relies on that to skip the roof checks in the
// cases that build no "DirtyRoof".
engine::GameObject* Find(engine::Scene& s, const std::string& name) {
    for (engine::GameObject* g : s.GetRootGameObjects())
        if (g->name == name) return g;
    return nullptr;
}

// The step gets its name and camera before any frame runs. Masks, bars and tools are left to the
// caller, which lets the fault cases leave out one of them.
template <class S>
S& AddStep(staged::Rig& r, const std::string& name, StateName stateName) {
    S& st = r.s.CreateObject(name).AddComponent<S>();
    st.stateName = stateName;
    st._followCamera = *r.follow;
    return st;
}

struct ProgressSteps : ::testing::Test, staged::Rig {
    // Starts counting the raises of a list; Times(index) reads the count.
    int Raised(engine::CallbackList& list) {
        // The listener holds its own share of the counter. The `counters` vector is a member of
        // the derived fixture and is destroyed before the rig, so a plain pointer into it could
        // dangle while the scene is torn down.
        auto counter = std::make_shared<int>(0);
        list.AddListener([counter] { ++*counter; });
        counters.push_back(counter);
        // The handle is the index of the counter just added: the first list watched gets 0, the
        // second 1.
        return static_cast<int>(counters.size()) - 1;
    }
    int Times(int counter) const { return *counters[counter]; }
    std::vector<std::shared_ptr<int>> counters;
};

// ------------------------------------------------------------ mask steps ---

struct MaskCase {
    const char* name;
    // Builds the step on the mask; sets `list` to its completion list.
    std::function<GameState&(staged::Rig&, rig::Card&, Bar&, engine::CallbackList*&)> build;
    // False for the polish step alone, which selects its preset tool itself.
    bool waitsForPick;
    // False for the roof step, whose reported progress and bar both stay at 0 while its mask is
    // worked.
    bool feedsBar;
    // How many Enter lines the step logs: 0 for the reuse step with a panel, 1 for the others.
    int entryLines;
    // Casts back to the type that `build` created, so the two lambdas of a row must name the same
    // step.
    std::function<void(GameState&)> handleComplete;
};

TEST(ProgressStepsMask, EachFeedsItsBarFromEntryAndEndsWhenItsWatcherFinishes) {
    const MaskCase cases[] = {
        {"DustWebState",
         [](staged::Rig& r, rig::Card& c, Bar& bar, engine::CallbackList*& list) -> GameState& {
             Dust& st = AddStep<Dust>(r, "Dust", StateName::state_1);
             st.cardManager = *c.manager;
             st.processUI = *bar.ui;
             list = &st.onStateCompleteEvent;
             return st;
         },
         true, true, 1, [](GameState& g) { static_cast<Dust&>(g).HandleComplete(); }},
        {"ReuClearState with a panel",
         [](staged::Rig& r, rig::Card& c, Bar& bar, engine::CallbackList*& list) -> GameState& {
             Reu& st = AddStep<Reu>(r, "Reu", StateName::state_1);
             st.cardManager = *c.manager;
             st.processUI = *bar.ui;
             st.toolPanel = r.s.CreateObject("ReuPanel");
             list = &st.onStateCompleteEvent;
             return st;
         },
         true, true, 0, [](GameState& g) { static_cast<Reu&>(g).HandleComplete(); }},
        {"PolishState",
         [](staged::Rig& r, rig::Card& c, Bar& bar, engine::CallbackList*& list) -> GameState& {
             Polish& st = AddStep<Polish>(r, "Polish", StateName::state_1);
             st.cardManager = *c.manager;
             st.processUI = *bar.ui;
             // Has to match the Broom that the shared loop enters in the table, or the step would
             // pick a kind that has no tool.
             st.toolName = ToolType::Broom;
             list = &st.onStateCompleteEvent;
             return st;
         },
         false, true, 1, [](GameState& g) { static_cast<Polish&>(g).HandleComplete(); }},
        {"RoofState",
         [](staged::Rig& r, rig::Card& c, Bar& bar, engine::CallbackList*& list) -> GameState& {
             Roof& st = AddStep<Roof>(r, "Roof", StateName::state_1);
             st.cardManager = *c.manager;
             st.processUI = *bar.ui;
             // The loop finds this object by name, so renaming it here would silently skip the
             // roof checks.
             st.dirtyRoof = r.s.CreateObject("DirtyRoof");
             list = &st.onStateCompleteEvent;
             return st;
         },
         true, false, 1, [](GameState& g) { static_cast<Roof&>(g).HandleComplete(); }},
    };
    for (const MaskCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a fresh rig, so log counts such as "Completed" start from zero.
        staged::Rig r;
        rig::Card card = MakeMask(r.s, "Dirt");
        Bar bar = MakeBar(r.s, "Bar");
        engine::CallbackList* list = nullptr;
        GameState& st = k.build(r, card, bar, list);
        engine::GameObject& broom = ToolOf(r.s, st, ToolType::Broom, "Broom");
        int raised = 0;
        // Attached before the controller starts, so a raise during entry would be counted too.
        list->AddListener([&raised] { ++raised; });
        r.Controller({st});
        r.h.StepFrame();

        Paint(card, 128);
        // The progress is compared as a float equality, while the bar is allowed 0.01 either way.
        // Half-worked dirt must not end any of the steps.
        r.h.StepFrames(6);
        EXPECT_FLOAT_EQ(Access::Progress(st), k.feedsBar ? 128.0f / 255.0f : 0.0f) << "reports before the pick count";
        EXPECT_NEAR(bar.value(), k.feedsBar ? 128.0f / 255.0f : 0.0f, 0.01f);
        engine::GameObject* dirtyRoof = Find(r.s, "DirtyRoof");
        if (dirtyRoof) {
            EXPECT_TRUE(dirtyRoof->activeSelf()) << "the dirty roof waits for the pick";
        }

        if (k.waitsForPick) {
            // The entry is still waiting here, although the progress is already being reported.
            // The Enter line comes after the pick.
            EXPECT_EQ(r.Count("[GameState] Enter"), 0);
            r.picks.SelectTool(ToolType::Broom);
        }
        // A waiting entry resumes on the frame after the pick. The polish step has entered by now,
        // so the same checks hold for it.
        r.h.StepFrame();
        EXPECT_EQ(r.Count("[GameState] Enter: state_1"), k.entryLines);
        EXPECT_TRUE(Holder(broom).activeSelf());
        if (dirtyRoof) {
            EXPECT_FALSE(dirtyRoof->activeSelf());
        }

        Paint(card, 204);
        r.h.AdvanceSeconds(1.0f);   // the watcher's finish takes 0.6 s
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(st.IsCompleted());
        // The capital letter matters: the controller's own "All states completed!" is in the same
        // log and must not be counted with the bar's line.
        EXPECT_EQ(r.Count("Completed"), 1) << "the bar is completed once";
        EXPECT_EQ(r.Count("[GameState] Exit: state_1"), 1);
        EXPECT_EQ(r.Count("[StateController] All states completed!"), 1);
        EXPECT_FALSE(Holder(broom).activeSelf());
        EXPECT_EQ(Notices::seen.back(), (std::pair{EventType::EndState, StateName::state_1}));

        // A second completion raises the list again, so listeners have to bear repeats, but the
        // bar doesn't log its completion twice. The leaves step differs and ignores a second call.
        k.handleComplete(st);
        EXPECT_EQ(raised, 2) << "HandleComplete raises the list on every call";
        EXPECT_EQ(r.Count("Completed"), 1);
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 0) << r.h.log().Dump();
    }
}

TEST_F(ProgressSteps, PolishPicksItsPresetToolAndPutsTheCameraOnItAtOnce) {
    rig::Card card = MakeMask(s, "Floor");
    Polish& st = AddStep<Polish>(*this, "Polish", StateName::state_3);
    st.cardManager = *card.manager;
    st.toolName = ToolType::Polish;
    engine::GameObject& machine = ToolOf(s, st, ToolType::Polish, "Machine", {2, 1, 0});
    // Switched off first, so that finding it enabled after a frame proves the step did it.
    follow->SetEnabled(false);
    Controller({st});

    h.StepFrame();
    EXPECT_TRUE(Holder(machine).activeSelf());
    EXPECT_TRUE(follow->enabled()) << "found on the main camera and enabled";
    EXPECT_EQ(follow->target().get(), &machine);
    // The camera jumps to the tool's x and y in the same frame and keeps its own depth: a tool at
    // (2, 1, 0) puts it at (2, 1, -10).
    EXPECT_EQ(camObj.transform().position(), (Vector3{2, 1, -10}));
    EXPECT_EQ(Count("[GameState] Enter: state_3"), 0);
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Enter: state_3"), 1) << "the entry finishes a frame after its own pick";

    // Ends the step with the mask untouched, so the exit is seen without the watcher: the follow
    // target is dropped and the tool's holder hidden.
    st.HandleComplete();
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Exit: state_3"), 1);
    EXPECT_EQ(follow->target(), nullptr);
    EXPECT_FALSE(Holder(machine).activeSelf());
}

TEST_F(ProgressSteps, ReuClearShowsItselfLastAndWithoutAPanelNeitherWaitsNorHearsPicks) {
    rig::Card card = MakeMask(s, "Wall");
    Bar barA = MakeBar(s, "BarA");
    Bar barB = MakeBar(s, "BarB");
    Reu& a = AddStep<Reu>(*this, "ReuA", StateName::state_1);
    // Both steps are given the same card manager, and so the same watcher. That is what lets one
    // finish end the second step at the bottom of this test.
    a.cardManager = *card.manager;
    a.processUI = *barA.ui;
    a.toolPanel = s.CreateObject("PanelA");
    a.toolPanel->SetActive(false);
    engine::GameObject& hose = ToolOf(s, a, ToolType::WaterHoze, "Hose");
    Reu& b = AddStep<Reu>(*this, "ReuB", StateName::state_2);
    b.cardManager = *card.manager;
    b.processUI = *barB.ui;
    // Keeps the second step from sending the camera home on its entry.
    b.backInitOnJoin = false;
    engine::GameObject& mop = ToolOf(s, b, ToolType::Mob, "Mop");
    Controller({a, b});

    h.StepFrame();
    EXPECT_TRUE(barA.object().activeSelf());
    EXPECT_TRUE(a.toolPanel->activeSelf());
    EXPECT_FALSE(a.gameObject().activeSelf()) << "its own object comes last, after the pick";
    EXPECT_EQ(Count("Back Init"), 1);
    EXPECT_TRUE(Notices::seen.empty()) << "a step with a panel posts nothing";
    // A marker value: a bar reset during the rest of the entry would wipe out the 0.5.
    barA.fill->fillAmount = 0.5f;
    picks.SelectTool(ToolType::WaterHoze);
    h.StepFrame();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(barA.value(), 0.5f) << "the bar is not reset";
    EXPECT_EQ(Count("[GameState] Enter"), 0);

    // Completing by hand leaves the shared watcher unfinished, so it can still end the second step
    // later.
    a.Complete();
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Exit: state_1"), 1);
    EXPECT_TRUE(b.gameObject().activeSelf()) << "no wait without a panel";
    // The first entry is the first step's end, with no ChangeState before it. The step without a
    // panel does post one as it enters.
    EXPECT_EQ(Notices::seen, (Seen{{EventType::EndState, StateName::state_1}, {EventType::ChangeState, StateName::state_2}}));
    picks.SelectTool(ToolType::Mob);
    // With no pick heard, the mop's holder stays as the entry left it, hidden, and no current tool
    // is set.
    EXPECT_FALSE(Holder(mop).activeSelf()) << "the second step hears no pick";
    EXPECT_EQ(b.currentTool, nullptr);
    EXPECT_FALSE(Holder(hose).activeSelf());

    // Both listen to the same watcher: it ends the second as well.
    Paint(card, 204);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(Count("[GameState] Exit: state_2"), 1);
    EXPECT_EQ(Count("[StateController] All states completed!"), 1);
}

// ------------------------------------------------------------------ soap ---

struct SoapLevel {
    // Must stay the first member. Members are initialized in the order they are declared, and the
    // cards, bars and panel below are all built through `r`.
    staged::Rig& r;
    rig::Card card1 = MakeMask(r.s, "Foam1");
    rig::Card card2 = MakeMask(r.s, "Foam2");
    Bar bar = MakeBar(r.s, "Bar");
    Bar bar1 = MakeBar(r.s, "Bar1");
    Bar bar2 = MakeBar(r.s, "Bar2");
    engine::GameObject& panel2 = r.s.CreateObject("Panel2");
    Soap* st = nullptr;
    engine::GameObject* gun = nullptr;
    engine::GameObject* nozzle = nullptr;

    explicit SoapLevel(staged::Rig& rig) : r(rig) {
        // The second mask and panel start hidden, so that seeing them active later proves the
        // second phase opened them.
        card2.root->SetActive(false);
        panel2.SetActive(false);
        engine::GameObject& obj = r.s.CreateObject("Soap");
        // Inactive while its fields are filled in, unlike the steps made by `AddStep`.
        obj.SetActive(false);
        st = &obj.AddComponent<Soap>();
        st->stateName = StateName::state_2;
        st->_followCamera = *r.follow;
        st->processUI = *bar.ui;
        st->processUI_1 = *bar1.ui;
        st->processUI_2 = *bar2.ui;
        st->scratchCardManager1 = *card1.manager;
        st->scratchCardManager2 = *card2.manager;
        st->toolPanel2 = panel2;
        gun = &ToolOf(r.s, *st, ToolType::SoapGun, "Gun", {-2, 0, 0});
        nozzle = &ToolOf(r.s, *st, ToolType::WaterNozzle, "Nozzle", {4, -1, 0});
        // The controller comes last, when every reference and both tools are in place.
        r.Controller({*st});
    }

    // Through the first pick and the first mask's finish.
    void FinishPhase1() {
        // The entry must first reach its wait, hence a frame before the pick and another after it.
        // The full second covers the first watcher's finish, which hands over to the second phase.
        r.h.StepFrame();
        r.picks.SelectTool(ToolType::SoapGun);
        r.h.StepFrame();
        Paint(card1, 204);
        r.h.AdvanceSeconds(1.0f);
    }
};

TEST_F(ProgressSteps, SoapWorksTwoMasksWithTwoPicksAndCompletesThreeBars) {
    SoapLevel lv(*this);
    Soap& st = *lv.st;
    // Two separate lists: the first is raised between the phases, the second at the end of the
    // whole step.
    const int step1 = Raised(st.onCompleteStep_1);
    const int done = Raised(st.onStateCompleteEvent);

    h.StepFrame();
    EXPECT_TRUE(lv.bar.object().activeSelf());
    EXPECT_FALSE(lv.bar1.object().activeSelf()) << "the first mask's bar waits for the pick";
    picks.SelectTool(ToolType::SoapGun);
    h.StepFrame();
    EXPECT_TRUE(lv.bar1.object().activeSelf());
    EXPECT_EQ(follow->target(), nullptr) << "no follow in the first phase";

    Paint(lv.card1, 128);
    h.StepFrames(6);
    EXPECT_NEAR(lv.bar1.value(), 128.0f / 255.0f, 0.01f);
    // While the first mask is worked, neither the step's own bar nor its reported progress moves;
    // just the first phase bar does.
    EXPECT_EQ(lv.bar.value(), 0.0f) << "the step's own bar is not fed";
    EXPECT_EQ(st.currentProcess, 0.0f);

    Paint(lv.card1, 204);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(Times(step1), 1);
    // The running count of completed bars: 1 after the first mask and 3 at the end, since the
    // second phase bar and the step's own bar complete together.
    EXPECT_EQ(Count("Completed"), 1);
    EXPECT_FALSE(lv.bar1.object().activeSelf());
    EXPECT_FALSE(lv.card1.root->activeSelf());
    EXPECT_TRUE(lv.card2.root->activeSelf());
    EXPECT_TRUE(lv.panel2.activeSelf());
    EXPECT_TRUE(lv.bar2.object().activeSelf());
    EXPECT_FALSE(lv.gun->activeSelf()) << "the first tool itself is hidden";
    EXPECT_TRUE(Holder(*lv.gun).activeSelf()) << "its holder is not";
    // The follow is off between the phases and comes back with the second pick, so the camera
    // stays home while the player chooses.
    EXPECT_FALSE(follow->enabled());
    EXPECT_EQ(follow->target(), nullptr);
    // The first of the two came with the step's entry.
    EXPECT_EQ(Count("Back Init"), 2) << "the second phase sends the camera home again";
    EXPECT_FALSE(st.IsCompleted());

    picks.SelectTool(ToolType::WaterNozzle);
    h.StepFrame();
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(follow->target().get(), lv.nozzle);
    EXPECT_EQ(camObj.transform().position(), (Vector3{4, -1, -10}));
    Paint(lv.card2, 128);
    h.StepFrames(6);
    EXPECT_NEAR(lv.bar2.value(), 128.0f / 255.0f, 0.01f);

    Paint(lv.card2, 204);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(Times(done), 1);
    EXPECT_EQ(Times(step1), 1);
    EXPECT_EQ(Count("Completed"), 3) << "two phase bars and the step's own";
    EXPECT_EQ(Count("[GameState] Exit: state_2"), 1);
    // At the exit it is the current tool's holder that gets hidden, here the nozzle's.
    EXPECT_FALSE(Holder(*lv.nozzle).activeSelf());
    EXPECT_EQ(Count("[StateController] All states completed!"), 1);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

TEST_F(ProgressSteps, SoapsSecondPickOfTheFirstKindShowsOnlyTheHolder) {
    SoapLevel lv(*this);
    lv.FinishPhase1();
    ASSERT_TRUE(lv.panel2.activeSelf());
    // The end of the first phase hid the gun object itself but not its holder. A pick shows the
    // holder alone, so picking the same kind again leaves the gun invisible while the camera
    // follows it.
    picks.SelectTool(ToolType::SoapGun);
    h.StepFrame();
    EXPECT_TRUE(Holder(*lv.gun).activeSelf());
    EXPECT_FALSE(lv.gun->activeSelf());
    EXPECT_EQ(follow->target().get(), lv.gun) << "the second phase goes on with the hidden tool";
}

TEST_F(ProgressSteps, AFaultInSoapsSecondPhaseStopsOnlyThatPhase) {
    SoapLevel lv(*this);
    // The panel is opened after the second mask is shown and before the second bar, so a null here
    // stops the phase exactly between those two.
    lv.st->toolPanel2 = nullptr;
    lv.FinishPhase1();
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << h.log().Dump();
    EXPECT_TRUE(lv.card2.root->activeSelf()) << "what ran before the fault stays";
    EXPECT_FALSE(lv.bar2.object().activeSelf());
    // The second phase is no longer running to hear this pick. The step therefore stays
    // incomplete, the controller keeps waiting for it, and no further error is logged.
    picks.SelectTool(ToolType::WaterNozzle);
    h.AdvanceSeconds(1.0f);
    EXPECT_FALSE(lv.st->IsCompleted());
    EXPECT_EQ(Count("[GameState] Exit"), 0);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
}

// -------------------------------------------------------- counting steps ---

TEST_F(ProgressSteps, ClearLeaveCountsTheLeavesLeftAfterThePick) {
    engine::GameObject& holder = s.CreateObject("Leaves");
    std::vector<engine::GameObject*> leaves;
    for (int i = 0; i < 4; ++i) leaves.push_back(&s.CreateObject("Leaf", &holder.transform()));
    Leaves& st = AddStep<Leaves>(*this, "Yard", StateName::state_1);
    st.LeavesHolder = holder;
    engine::GameObject& blower = ToolOf(s, st, ToolType::Blower_Rew, "Blower");
    const int done = Raised(st.OnCompletedState);
    Controller({st});
    h.StepFrame();
    // A value outside 0 to 1 that no real report can produce, so any counting would overwrite it.
    st.currentProcess = -1.0f;
    h.StepFrames(2);
    EXPECT_EQ(st.currentProcess, -1.0f) << "nothing is counted before the pick";

    picks.SelectTool(ToolType::Blower_Rew);
    h.StepFrame();
    // The total is taken after the pick, from the holder's children at that time. Leaves removed
    // earlier wouldn't count toward it.
    EXPECT_EQ(st.totalLeaves, 4);
    EXPECT_TRUE(st.isCountingStarted);
    EXPECT_EQ(st.currentProcess, 0.0f);
    engine::Destroy(*leaves[0]);
    h.StepFrames(2);   // a destroyed leaf leaves at the end of its frame
    // One of four leaves is gone, so (4 - 3) / 4 gives 0.25.
    EXPECT_FLOAT_EQ(st.currentProcess, 0.25f);
    for (int i = 1; i < 4; ++i) engine::Destroy(*leaves[i]);
    h.StepFrames(2);
    EXPECT_TRUE(st.isStateCompleted);
    EXPECT_FLOAT_EQ(st.currentProcess, 1.0f);
    EXPECT_EQ(Times(done), 1);
    // The step is complete already; this frame lets the controller act on it and run the exit.
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Exit: state_1"), 1);
    EXPECT_FALSE(Holder(blower).activeSelf());
    st.HandleComplete();
    EXPECT_EQ(Times(done), 1) << "only the first completion counts";
}

TEST_F(ProgressSteps, ClearLeaveWithAnEmptyHolderCompletesOnItsFirstCountedFrame) {
    Leaves& st = AddStep<Leaves>(*this, "Yard", StateName::state_1);
    // With no leaves the total is 0, and the step must report exactly 1 instead of dividing by it.
    st.LeavesHolder = s.CreateObject("Leaves");
    ToolOf(s, st, ToolType::Blower_Rew, "Blower");
    Controller({st});
    h.StepFrame();
    picks.SelectTool(ToolType::Blower_Rew);
    h.StepFrame();
    // The first frame after the pick just takes the total. The count that finds nothing left comes
    // a frame later.
    EXPECT_FALSE(st.isStateCompleted);
    h.StepFrame();
    EXPECT_EQ(st.currentProcess, 1.0f);
    EXPECT_TRUE(st.IsCompleted());
}

TEST_F(ProgressSteps, WebClearReportsOnlyRemovedWebsAndRaisesItsListAtExit) {
    engine::GameObject& holder = s.CreateObject("Webs");
    std::vector<engine::GameObject*> webs;
    for (int i = 0; i < 4; ++i) webs.push_back(&s.CreateObject("Web", &holder.transform()));
    engine::GameObject& outlineObj = s.CreateObject("Outline");
    auto& animator = outlineObj.AddComponent<engine::Animator>();
    auto fade = std::make_shared<engine::AnimatorController>();
    // The outline check reads a Bool parameter named "Fade", so the controller needs that
    // parameter as well as a state to be in.
    fade->states.push_back({.name = "Idle"});
    fade->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
    animator.runtimeAnimatorController = fade;
    // Disabled first, so that the step's entry has to be what enables it.
    animator.SetEnabled(false);
    Webs& st = AddStep<Webs>(*this, "Porch", StateName::state_4);
    st.WebHolder = holder;
    st.outlineIndicator = {outlineObj.AddComponent<OutlineIndicator>()};
    ToolOf(s, st, ToolType::Blower_Rew, "Blower");
    // Starts out true, so the check at the end also fails if the list is never raised.
    bool exitAlreadyLogged = true;
    st.onCompletedEvent.AddListener([&] { exitAlreadyLogged = Count("[GameState] Exit") > 0; });
    Controller({st});

    h.StepFrame();
    // Unlike the leaves, the webs are counted on entry, before the pick.
    EXPECT_EQ(st.totalWeb, 4);
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(animator.GetBool("Fade"));
    picks.SelectTool(ToolType::Blower_Rew);
    h.StepFrame();
    st.currentProcess = -1.0f;
    h.StepFrames(2);
    // The leaves step reports 0 as soon as counting starts; this one stays silent while nothing
    // has been removed, so the marker survives the pick.
    EXPECT_EQ(st.currentProcess, -1.0f) << "no report until a web is removed";

    engine::Destroy(*webs[0]);
    h.StepFrames(2);
    EXPECT_EQ(st.removedWeb, 1);
    // One web removed out of four: 1 / 4.
    EXPECT_FLOAT_EQ(st.currentProcess, 0.25f);
    for (int i = 1; i < 4; ++i) engine::Destroy(*webs[i]);
    // One frame more than for a single web, because the exit has to run as well as the count.
    h.StepFrames(3);
    EXPECT_EQ(st.removedWeb, 4);
    EXPECT_FLOAT_EQ(st.currentProcess, 1.0f);
    EXPECT_EQ(Count("[GameState] Exit: state_4"), 1);
    EXPECT_FALSE(exitAlreadyLogged) << "the list comes before the base exit";
}

TEST_F(ProgressSteps, WebClearWithAnEmptyHolderIsDoneBeforeThePickAndExitsRightAfterIt) {
    Webs& st = AddStep<Webs>(*this, "Porch", StateName::state_4);
    st.WebHolder = s.CreateObject("Webs");
    ToolOf(s, st, ToolType::Blower_Rew, "Blower");
    int raised = 0;
    st.onCompletedEvent.AddListener([&raised] { ++raised; });
    Controller({st});
    h.StepFrames(2);
    EXPECT_TRUE(st.IsCompleted());
    // Completion alone doesn't end the step. Its entry is still waiting for the pick, and the exit
    // runs on the frame after it.
    EXPECT_EQ(Count("[GameState] Exit"), 0);
    picks.SelectTool(ToolType::Blower_Rew);
    h.StepFrame();
    EXPECT_EQ(Count("[GameState] Exit: state_4"), 1);
    EXPECT_EQ(raised, 1);
}

// ---------------------------------------------------------------- faults ---

TEST(ProgressStepsFaults, AMissingReferenceStopsTheRunAtTheStepAndIsLoggedOnce) {
    using Build = std::function<GameState&(staged::Rig&)>;
    // Each row leaves out one reference and fills in those the step reaches before it, so the
    // fault comes from the part named. The loop adds a tool and a following step to every row.
    const std::pair<const char*, Build> faults[] = {
        {"a mask step without a card manager",
         [](staged::Rig& r) -> GameState& { return AddStep<Dust>(r, "Dust", StateName::state_1); }},
        {"a watcher on an inactive object",
         [](staged::Rig& r) -> GameState& {
             Dust& st = AddStep<Dust>(r, "Dust", StateName::state_1);
             rig::Card c = rig::MakeCard(r.s);
             // The watcher does exist and has its card, but it sits on an inactive child of the
             // card's object, which counts as missing.
             engine::GameObject& under = r.s.CreateObject("Under", &c.root->transform());
             under.SetActive(false);
             under.AddComponent<SC_Progress>().scratchCard = c.card;
             st.cardManager = *c.manager;
             return st;
         }},
        {"ReuClearState without its bar",
         [](staged::Rig& r) -> GameState& {
             Reu& st = AddStep<Reu>(r, "Reu", StateName::state_1);
             st.cardManager = *MakeMask(r.s, "Dirt").manager;
             return st;
         }},
        {"RoofState without its dirty roof",
         [](staged::Rig& r) -> GameState& {
             Roof& st = AddStep<Roof>(r, "Roof", StateName::state_1);
             st.cardManager = *MakeMask(r.s, "Dirt").manager;
             return st;
         }},
        {"SoapState without its first bar",
         [](staged::Rig& r) -> GameState& {
             Soap& st = AddStep<Soap>(r, "Soap", StateName::state_1);
             st.scratchCardManager1 = *MakeMask(r.s, "Dirt").manager;
             return st;
         }},
        {"ClearLeaveState without its holder",
         [](staged::Rig& r) -> GameState& { return AddStep<Leaves>(r, "Yard", StateName::state_1); }},
        {"WebClearState without its holder",
         [](staged::Rig& r) -> GameState& { return AddStep<Webs>(r, "Porch", StateName::state_1); }},
        {"WebClearState with an empty outline entry",
         [](staged::Rig& r) -> GameState& {
             Webs& st = AddStep<Webs>(r, "Porch", StateName::state_1);
             st.WebHolder = r.s.CreateObject("Webs");
             // A list holding one null entry, not an empty list; an empty list would give the step
             // nothing to fault on.
             st.outlineIndicator = {nullptr};
             return st;
         }},
    };
    for (auto& [what, build] : faults) {
        staged::Rig r;
        GameState& st = build(r);
        ToolOf(r.s, st, ToolType::Broom, "Broom");
        // Stands second in line to show whether the controller moves on.
        staged::PlainState& next = r.Step("Next", StateName::state_2);
        r.Controller({st, next});
        r.h.StepFrame();
        // Some steps fault on entry and others may not until the tool is picked. Picking in every
        // row covers both, and the extra frames would reveal an error that repeats.
        r.picks.SelectTool(ToolType::Broom);
        r.h.StepFrames(3);
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 1) << what << "\n" << r.h.log().Dump();
        // The next step stays hidden and the controller logs nothing, so a fault halts the level
        // at this step instead of skipping it.
        EXPECT_FALSE(next.gameObject().activeSelf()) << what;
        EXPECT_EQ(r.Count("[StateController]"), 0) << what;
    }
}

// ------------------------------------------------------------ scene data ---

TEST(ProgressStepsScene, EveryStepLoadsItsFieldsAndHandleCompleteIsBindable) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("House");
    // The scene has no controller and no frame is stepped, so just loading and bindings are tried,
    // and null references do no harm. The roof's list names the web step, which stands later in
    // the data, so references have to resolve after all objects exist.
    const char* scene = R"({"format": 1, "objects": [
      {"id": "bar", "name": "Bar", "active": false, "components": [{"type": "ProcessStepUI"}]},
      {"id": "holder", "name": "Holder", "children": [{"id": "leaf", "name": "Leaf"}]},
      {"id": "outline", "name": "Outline", "components": [{"type": "OutlineIndicator"}]},
      {"id": "leaves", "name": "Leaves", "components": [{"type": "ClearLeaveState", "stateName": "state_1",
        "LeavesHolder": {"ref": "holder"}, "OnCompletedState": [], "totalLeaves": 2, "isCountingStarted": false,
        "isStateCompleted": false}]},
      {"id": "dust", "name": "Dust", "components": [{"type": "DustWebState", "cardManager": null,
        "current_progress": null, "onStateCompleteEvent": []}]},
      {"id": "polish", "name": "Polish", "components": [{"type": "PolishState", "cardManager": null,
        "current_progress": null, "_followCamera2D": null, "onStateCompleteEvent": []}]},
      {"id": "reu", "name": "Reu", "components": [{"type": "ReuClearState", "cardManager": null,
        "current_progress": null, "onStateCompleteEvent": []}]},
      {"id": "roof", "name": "Roof", "components": [{"type": "RoofState", "stateName": "state_3",
        "cardManager": null, "current_progress": null, "dirtyRoof": {"ref": "holder"},
        "onStateCompleteEvent": [{"target": {"ref": "web", "component": "WebClearState"}, "method": "Complete"}]}]},
      {"id": "soap", "name": "Soap", "components": [{"type": "SoapState", "scratchCardManager1": null,
        "processUI_1": {"ref": "bar", "component": "ProcessStepUI"}, "scratchCardManager2": null,
        "toolPanel2": {"ref": "holder"}, "processUI_2": null, "onCompleteStep_1": [], "onStateCompleteEvent": [],
        "progress1": null, "progress2": null}]},
      {"id": "web", "name": "Web", "components": [{"type": "WebClearState", "WebHolder": {"ref": "holder"},
        "outlineIndicator": [{"ref": "outline", "component": "OutlineIndicator"}], "onCompletedEvent": [],
        "totalWeb": 0, "removedWeb": 0}]},
      {"id": "done", "name": "Done", "components": [{"type": "RectTransform"}, {"type": "Button",
        "onClick": [{"target": {"ref": "roof", "component": "RoofState"}, "method": "HandleComplete"}]}]}
    ]})";
    engine::data::LoadSceneJson(engine::Json::parse(scene), s, "scenes/House.json");
    auto* leaves = Find(s, "Leaves")->GetComponent<ClearLeaveState>();
    ASSERT_NE(leaves, nullptr);
    // The holder has a single leaf, so a 2 here must have come from the data and not from
    // counting.
    EXPECT_EQ(leaves->totalLeaves, 2);
    auto* roof = Find(s, "Roof")->GetComponent<RoofState>();
    auto* web = Find(s, "Web")->GetComponent<WebClearState>();
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(roof->stateName, StateName::state_3);
    EXPECT_NE(Find(s, "Soap")->GetComponent<SoapState>(), nullptr);

    // One click runs the whole chain at once: the button calls the roof's `HandleComplete`, that
    // raises its completion list, and the list calls `Complete` on the web step.
    Find(s, "Done")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(roof->IsCompleted());
    EXPECT_TRUE(web->IsCompleted()) << "the roof's completion list reached the web step";
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
