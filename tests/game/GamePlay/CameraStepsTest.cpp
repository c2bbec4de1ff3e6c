// The camera-staged steps of the outdoor levels: the car windscreen, the
// wheel swap and the two-phase house window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Core/OutlineIndicator.h"
#include "game/GamePlay/CameraResize.h"
#include "game/GamePlay/FadeController.h"
#include "game/GamePlay/StateController/Car_Window_State.h"
#include "game/GamePlay/StateController/FornWheelCarState.h"
#include "game/GamePlay/StateController/WindowState.h"
#include "tests/game/Core/ScratchRig.h"
#include "tests/game/GamePlay/StagedRig.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using staged::Notices;
using Seen = std::vector<std::pair<EventType, StateName>>;

// The steps with their scene-only fields reachable.
struct OpenCarWindow : Car_Window_State {
    using Car_Window_State::window_FramHammer;
    using GameState::_followCamera;
    using GameState::backInitOnJoin;
    using GameState::processUI;
    using GameState::toolDiction;
    using GameState::toolPanel;
};
// Holds only using-declarations, so the object under test is the real step with wider access and
// unchanged behaviour. A using-declaration can republish a member only if this struct may access
// it, so it works for protected members but not for private ones.
struct OpenWheel : FornWheelCarState {
    using GameState::_followCamera;
    using GameState::backInitOnJoin;
    using GameState::processUI;
    using GameState::toolDiction;
};
// Draws on both base levels: toolPanel and toolDiction come from GameState, while the second
// panel, second bar, card manager and current_progress that the cleaning phase needs come from
// WindowState.
struct OpenWindow : WindowState {
    using GameState::_followCamera;
    using GameState::backInitOnJoin;
    using GameState::toolDiction;
    using GameState::toolPanel;
    using WindowState::cardManager;
    using WindowState::current_progress;
    using WindowState::processUI_step2;
    using WindowState::toolPanel2;
    using WindowState::window_FramHammer;
};

// The staged rig plus the zoom on the camera (home: (3, 3, -10), size 5)
// and a fade overlay, hidden and transparent.
struct CameraStepsRig : staged::Rig {
    // Pointers into scene objects, set once by the constructor. The rig does not delete them.
    CameraResize* zoom = nullptr;
    FadeController* fade = nullptr;
    engine::Image* overlay = nullptr;

    CameraStepsRig() {
        // Must come before the zoom is added, because the zoom has its home by the time this
        // constructor ends: a test that moves the camera right afterwards still expects the exit
        // to return it to (3, 3, -10) and size 5.
        cam().orthographicSize = 5;
        zoom = &camObj.AddComponent<CameraResize>();
        fade = &s.CreateObject("Fade").AddComponent<FadeController>();
        engine::GameObject& overlayObj = s.CreateObject("Overlay");
        overlay = &overlayObj.AddComponent<engine::Image>();
        overlay->color = {0, 0, 0, 0};
        // Starting hidden lets the tests read activeSelf() as the sign that a fade has begun, and
        // its return to false as the sign that the fade is over.
        overlayObj.SetActive(false);
        fade->fadeImage = *overlay;
    }

    engine::Camera& cam() { return *camObj.GetComponent<engine::Camera>(); }
    Vector3 camPos() { return camObj.transform().position(); }

    // T has to be one of the Open structs above, since the follow camera and backInitOnJoin are
    // written directly. The caller still wires the step's own parts and hands it to Controller
    // before stepping frames.
    template <class T>
    T& Staged(const std::string& name, StateName stateName) {
        auto& st = s.CreateObject(name).AddComponent<T>();
        st.stateName = stateName;
        st._followCamera = *follow;
        st.backInitOnJoin = false;   // keeps the camera where the step's own staging puts it
        return st;
    }
    // Each tool sits under a holder of its own, and the dictionary stores the tool, not the
    // holder. The two are switched separately: a pick shows the holder while the tool inside may
    // still be off, so tests check the one they mean.
    template <class T>
    engine::GameObject& ToolOf(T& st, ToolType kind, const std::string& name, Vector3 at = {}) {
        engine::GameObject& holder = s.CreateObject(name + "Holder");
        engine::GameObject& tool = s.CreateObject(name, &holder.transform());
        tool.transform().SetPosition(at);
        st.toolDiction[kind] = tool;
        return tool;
    }
    // The bar is returned active. A test that needs to see a step switch it on has to deactivate
    // it first, as BuildWindow does.
    ProcessStepUI& Bar(const std::string& name) {
        engine::GameObject& o = s.CreateObject(name);
        auto& bar = o.AddComponent<ProcessStepUI>();
        bar.fillBar = s.CreateObject(name + "Fill", &o.transform()).AddComponent<engine::Image>();
        return bar;
    }
    OutlineIndicator& Outline(const std::string& name) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states.push_back({.name = "Idle"});
        controller->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
        engine::GameObject& o = s.CreateObject(name);
        auto& anim = o.AddComponent<engine::Animator>();
        anim.runtimeAnimatorController = controller;
        // Off from the start, so an enabled animator with Fade set can only be the step's doing.
        anim.SetEnabled(false);
        return o.AddComponent<OutlineIndicator>();
    }
    // Lines equal to `line` (Count matches parts of lines).
    int Exact(const std::string& line) {
        // One local keeps begin and end in the same container, even if Lines() returns a fresh one
        // on each call.
        const auto lines = h.log().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Gives the position of the first equal line. An absent line gets the total number of lines,
    // so it sorts after every line that is present.
    int IndexOf(const std::string& line) {
        const auto lines = h.log().Lines();
        return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
};

// ------------------------------------------------------------ windscreen ----

TEST(CameraStepsCarWindow, PicksItsPresetToolOnlyWithoutAPanelAndEndsWhenTheGlassBreaks) {
    for (bool withPanel : {false, true}) {
        SCOPED_TRACE(withPanel ? "with a panel" : "without a panel");
        CameraStepsRig r;
        auto& st = r.Staged<OpenCarWindow>("Windscreen", StateName::state_2);
        engine::GameObject& hammer = r.ToolOf(st, ToolType::Hammer, "Hammer");
        r.ToolOf(st, ToolType::Cloth, "Cloth");
        st.toolName = ToolType::Hammer;
        engine::GameObject& panel = r.s.CreateObject("Panel");
        panel.SetActive(false);
        // The only difference in setup between the two passes. Without a panel the entry takes
        // toolName at once; with one it opens the panel and waits for the player.
        if (withPanel) st.toolPanel = panel;
        engine::GameObject& glassObj = r.s.CreateObject("GlassHammer");
        glassObj.SetActive(false);   // only its completion list matters here
        auto& glass = glassObj.AddComponent<L3C_GlassHammer>();
        st.window_FramHammer = glass;
        OutlineIndicator& a = r.Outline("HintA");
        OutlineIndicator& b = r.Outline("HintB");
        st.outlines = {a, b};
        st.processUI = r.Bar("Bar");
        staged::PlainState& next = r.Step("Next", StateName::state_3);
        next.backInitOnJoin = false;
        // The order of this list is the running order: next becomes active only after the
        // windscreen step has exited.
        r.Controller({st, next});

        r.h.StepFrame();
        EXPECT_TRUE(a._animator->enabled() && a._animator->GetBool("Fade"));
        EXPECT_TRUE(b._animator->enabled() && b._animator->GetBool("Fade"));
        EXPECT_EQ(panel.activeSelf(), withPanel);
        EXPECT_EQ(r.Holder(hammer).activeSelf(), !withPanel) << "the preset tool is taken at once without a panel";
        r.h.StepFrame();
        // The Enter line marks the end of the base entry. With a panel nobody has picked a tool
        // yet, so it is still absent after two frames.
        EXPECT_EQ(r.Exact("[GameState] Enter: state_2"), withPanel ? 0 : 1);

        // The run waits for the hammer, not for the base entry's pick.
        glass.OnCompleteEvent.Invoke();
        glass.OnCompleteEvent.Invoke();   // broken again on a second touch
        r.h.StepFrame();
        EXPECT_EQ(r.Exact("[GameState] Exit: state_2"), 1);
        EXPECT_EQ(r.Exact("Completed"), 1) << "the bar completes once";
        EXPECT_TRUE(next.gameObject().activeSelf());
        // With a panel, no ChangeState for state_2 is expected. In both passes the end of state_2
        // must come before the change to state_3.
        const Seen expected = withPanel ? Seen{{EventType::EndState, StateName::state_2},
                                               {EventType::ChangeState, StateName::state_3}}
                                        : Seen{{EventType::ChangeState, StateName::state_2},
                                               {EventType::EndState, StateName::state_2},
                                               {EventType::ChangeState, StateName::state_3}};
        EXPECT_EQ(Notices::seen, expected);
        if (withPanel) {
            // The base entry still waits, and finishes on the player's pick.
            EXPECT_EQ(r.Count("[GameState] Enter: state_2"), 0);
            r.picks.SelectTool(ToolType::Hammer);
            r.h.StepFrame();
            // In this pass the Enter line is logged after the Exit line, because the waiting entry
            // outlives the step's own run.
            EXPECT_EQ(r.Exact("[GameState] Enter: state_2"), 1);
        }
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 0) << r.h.log().Dump();
    }
}

// A null part must end the whole run with a single error, instead of skipping the step and moving
// on to the next one.
TEST(CameraStepsCarWindow, AMissingHammerOrHintStopsTheLevelRun) {
    for (bool hammerMissing : {true, false}) {
        SCOPED_TRACE(hammerMissing ? "no hammer" : "an empty hint");
        CameraStepsRig r;
        auto& st = r.Staged<OpenCarWindow>("Windscreen", StateName::state_2);
        r.ToolOf(st, ToolType::Hammer, "Hammer");
        st.toolName = ToolType::Hammer;
        // Created in both passes, so its event can be raised below even when the step was never
        // given the hammer.
        auto& glass = r.s.CreateObject("GlassHammer").AddComponent<L3C_GlassHammer>();
        if (!hammerMissing) st.window_FramHammer = glass;
        // The null hint is present in both passes, yet each pass expects exactly one error: the
        // first failure ends the run before a second can be logged.
        st.outlines = {r.Outline("Hint"), nullptr};
        staged::PlainState& next = r.Step("Next", StateName::state_3);
        r.Controller({st, next});

        r.h.StepFrames(3);
        // Would end a healthy step. Here it must change nothing, since the run has already
        // stopped.
        glass.OnCompleteEvent.Invoke();
        r.h.StepFrames(2);
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 1) << r.h.log().Dump();
        EXPECT_EQ(r.Count("[GameState] Exit"), 0);
        EXPECT_FALSE(next.gameObject().activeSelf()) << "no later step runs";
        // Rules out any controller line, including the one that reports all states completed.
        EXPECT_EQ(r.Count("[StateController]"), 0);
    }
}

// ----------------------------------------------------------------- wheel ----

struct WheelParts {
    // Borrowed pointers to what BuildWheel creates. The mount is not kept; tests compare against
    // its fixed position (-2.5, 1.5, 0) instead.
    OpenWheel* st = nullptr;
    engine::GameObject* broken = nullptr;
    engine::GameObject* wheel1 = nullptr;
    engine::GameObject* wheel2 = nullptr;
    engine::GameObject* focus = nullptr;
};

// Wires everything the staged entry needs but does not start the step. Tests may null a part or
// add listeners first, and only then pass the step to Controller. The two wheels, the mount, the
// focus point and the broken wheel all stand at different positions, so a check on a position also
// tells which object moved and where to.
WheelParts BuildWheel(CameraStepsRig& r) {
    WheelParts w;
    w.st = &r.Staged<OpenWheel>("Wheel", StateName::state_3);
    w.broken = &r.s.CreateObject("BrokenWheel");
    w.broken->transform().SetPosition({-2, 1, 0});
    engine::GameObject& mount = r.s.CreateObject("Mount");
    mount.transform().SetPosition({-2.5f, 1.5f, 0});
    w.focus = &r.s.CreateObject("Focus");
    w.focus->transform().SetPosition({7, -1, 0});
    w.wheel1 = &r.ToolOf(*w.st, ToolType::Wheel_1, "NewWheel1", {6, 4, 0});
    w.wheel2 = &r.ToolOf(*w.st, ToolType::Wheel_2, "NewWheel2", {8, 4, 0});
    w.st->breakWhee = *w.broken;
    w.st->wheel_installedPos = mount;
    w.st->cameraController = *r.zoom;
    w.st->wheelFocusPoint = *w.focus;
    w.st->zoomInSize = 3;
    // A frame here is 0.125 s, so this zoom takes four frames. The frame counts in the tests
    // follow from that.
    w.st->zoomInDuration = 0.5f;
    return w;
}

// Follows the entry frame by frame: zoom and fade to dark together, jump home while dark, base
// entry, then fade back.
TEST(CameraStepsWheel, ZoomsInUnderTheFadeThenBrightensTheHomeView) {
    CameraStepsRig r;
    WheelParts w = BuildWheel(r);
    r.Controller({*w.st});

    r.h.StepFrame();
    // One frame is 0.125 / 0.5 = a quarter of the way: from (3, 3) towards (7, -1) gives (4, 2),
    // size 5 towards 3 gives 4.5, and the overlay's alpha is 0.25. Only x and y follow the focus
    // point; z stays at -10 although the focus point has z 0.
    EXPECT_EQ(r.camPos(), (Vector3{4, 2, -10})) << "the zoom runs beside the fade";
    EXPECT_FLOAT_EQ(r.cam().orthographicSize, 4.5f);
    EXPECT_TRUE(r.overlay->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(r.overlay->color.a, 0.25f);
    r.h.StepFrames(3);
    EXPECT_EQ(r.camPos(), (Vector3{7, -1, -10}));
    EXPECT_FLOAT_EQ(r.cam().orthographicSize, 3.0f);
    EXPECT_FLOAT_EQ(r.overlay->color.a, 1.0f);
    r.h.StepFrame();
    EXPECT_EQ(r.camPos(), (Vector3{3, 3, -10})) << "home at once, behind the dark screen";
    EXPECT_FLOAT_EQ(r.cam().orthographicSize, 5.0f);
    EXPECT_TRUE(Notices::seen.empty()) << "the base entry starts after the zoom home";
    // The wheels' holders are still shown here. Hiding them belongs to the base entry, which
    // begins one frame later.
    EXPECT_TRUE(r.Holder(*w.wheel1).activeSelf());

    r.h.StepFrame();
    EXPECT_EQ(r.camPos(), (Vector3{0, 0, -10}));
    EXPECT_EQ(Notices::seen, (Seen{{EventType::ChangeState, StateName::state_3}}));
    EXPECT_FALSE(r.Holder(*w.wheel1).activeSelf());
    EXPECT_FALSE(r.Holder(*w.wheel2).activeSelf());
    // The single listener shows that the base entry is now waiting for the player's pick.
    EXPECT_EQ(r.picks.OnToolSelected.ListenerCount(), 1u);
    EXPECT_FLOAT_EQ(r.overlay->color.a, 0.875f) << "a one-second fade back";
    // Eight frames make up the second. Alpha went from 1 to 0.875 in the first, so seven more
    // bring it to 0, with the overlay still active; it is switched off one frame after that.
    r.h.StepFrames(7);
    EXPECT_TRUE(r.overlay->gameObject().activeSelf());
    r.h.StepFrame();
    EXPECT_FALSE(r.overlay->gameObject().activeSelf());
    EXPECT_EQ(r.h.log().Count(LogLevel::Error), 0) << r.h.log().Dump();
}

// Calls OnSelectWheel directly on a step whose staged entry was skipped, and checks that the swap
// does not depend on the entry having run.
TEST(CameraStepsWheel, TheSwapBringsInTheChosenWheelAndEndsTheStepEvenWithoutStaging) {
    struct Case {
        int index;
        ToolType kind;
        bool dropCamera;   // else drop the focus point: either skips the whole entry
    };
    // Index 1 gives Wheel_1, while both 0 and 2 give Wheel_2, so the second wheel is not tied to
    // one index. Each of the two missing parts is covered at least once.
    const Case cases[] = {{1, ToolType::Wheel_1, true}, {0, ToolType::Wheel_2, false}, {2, ToolType::Wheel_2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OnSelectWheel(" << c.index << ")");
        CameraStepsRig r;
        WheelParts w = BuildWheel(r);
        if (c.dropCamera) w.st->cameraController = nullptr;
        else w.st->wheelFocusPoint = nullptr;
        staged::PlainState& next = r.Step("Next", StateName::state_4);
        next.backInitOnJoin = false;
        r.Controller({*w.st, next});
        int raised = 0;
        w.st->OnCompletedEvent.AddListener([&] { ++raised; });

        r.h.StepFrames(2);
        EXPECT_EQ(r.camPos(), (Vector3{3, 3, -10}));
        EXPECT_FALSE(r.overlay->gameObject().activeSelf());
        EXPECT_TRUE(Notices::seen.empty());
        // With no listener the base entry never began. A pick from the panel would reach nobody,
        // which is why the selection below goes straight to the step.
        EXPECT_EQ(r.picks.OnToolSelected.ListenerCount(), 0u);
        EXPECT_TRUE(r.Holder(*w.wheel1).activeSelf()) << "nothing hid the tools";

        w.st->OnSelectWheel(c.index);
        engine::GameObject& chosen = c.kind == ToolType::Wheel_1 ? *w.wheel1 : *w.wheel2;
        engine::GameObject& other = c.kind == ToolType::Wheel_1 ? *w.wheel2 : *w.wheel1;
        // Copied before the swap, so the later comparison shows that the wheel not chosen never
        // moved.
        const Vector3 otherAt = other.transform().position();
        EXPECT_EQ(w.st->toolName, c.kind);
        EXPECT_EQ(w.st->currentTool.get(), &chosen);

        r.h.AdvanceSeconds(1.5f);   // the drop and the drive off
        // The broken wheel has gone from (-2, 1, 0) to its end position, while the chosen wheel
        // still waits where it was built.
        EXPECT_EQ(w.broken->transform().position(), (Vector3{-10, -1, 0}));
        EXPECT_EQ(chosen.transform().position(), (Vector3{c.kind == ToolType::Wheel_1 ? 6.0f : 8.0f, 4, 0}));
        // Eleven more frames after the first twelve make 23, or 2.875 s: one frame short of the
        // end, so neither the event nor the completion may have happened yet.
        r.h.AdvanceSeconds(1.375f);
        EXPECT_EQ(raised, 0);
        EXPECT_FALSE(w.st->IsCompleted());
        r.h.StepFrame();   // 3 s in all
        EXPECT_EQ(chosen.transform().position(), (Vector3{-2.5f, 1.5f, 0}));
        EXPECT_EQ(other.transform().position(), otherAt);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(w.st->IsCompleted());

        // The event and IsCompleted() arrive in the swap's last frame; the exit is checked one
        // frame later, once the controller has moved on.
        r.h.StepFrame();
        EXPECT_EQ(r.Exact("[GameState] Exit: state_3"), 1);
        EXPECT_FALSE(r.Holder(chosen).activeSelf()) << "the exit hides the chosen wheel's holder";
        // The exit hides only the current tool's holder. The other one stays visible because the
        // skipped entry never hid it.
        EXPECT_TRUE(r.Holder(other).activeSelf());
        EXPECT_TRUE(next.gameObject().activeSelf());
        EXPECT_EQ(r.h.log().Count(LogLevel::Error), 0) << r.h.log().Dump();
    }
}

// No Controller is set up, so the step has no entry or exit and only the two swaps run.
TEST(CameraStepsWheel, TwoSelectionsRaiseTheListTwiceAndCompleteTheStepOnce) {
    CameraStepsRig r;
    WheelParts w = BuildWheel(r);
    w.st->processUI = r.Bar("Bar");
    int raised = 0;
    w.st->OnCompletedEvent.AddListener([&] { ++raised; });
    w.st->OnSelectWheel(1);
    r.h.StepFrame();
    // Starts one frame after the first, so the two swaps overlap: they end 3 s and 3.125 s after
    // the first selection, and the wait below reaches 3.625 s. OnCompletedEvent is raised per
    // swap, but the bar logs its completion once.
    w.st->OnSelectWheel(1);
    r.h.AdvanceSeconds(3.5f);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(w.st->IsCompleted());
    EXPECT_EQ(r.Exact("Completed"), 1);
}

// ---------------------------------------------------------------- window ----

struct WindowParts {
    // Borrowed pointers into the scene, except for the card, a struct held by value. The watcher
    // is kept so a test can tell whether the step found that very component.
    OpenWindow* st = nullptr;
    engine::GameObject* hammer = nullptr;
    Window_FramHammer* hammerTool = nullptr;
    engine::GameObject* cloth = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* panel2 = nullptr;
    ProcessStepUI* bar2 = nullptr;
    rig::Card card;
    SC_Progress* watcher = nullptr;
};

// Builds a complete step with both phases wired and everything that a phase has to switch on
// turned off beforehand. As with the wheel, the step does not run until the caller passes it to
// Controller, so parts can still be removed.
WindowParts BuildWindow(CameraStepsRig& r) {
    WindowParts w;
    w.st = &r.Staged<OpenWindow>("Window", StateName::state_4);
    engine::GameObject& focus = r.s.CreateObject("WindowFocus");
    focus.transform().SetPosition({5, 1, 0});
    w.st->cameraController = *r.zoom;
    w.st->windowFocusPoint = focus;
    w.st->zoomInSize = 3;
    w.st->zoomInDuration = 0.5f;
    // Two frames, against four for each zoom. The different lengths let the test tell the fade
    // from the zoom that precedes it.
    w.st->fadeInDuration = 0.25f;
    w.st->zoomOutDuration = 0.5f;

    // The board hammer is the first tool; it waits inside its shown holder
    // until the entry ends.
    w.hammer = &r.ToolOf(*w.st, ToolType::Hammer, "Hammer");
    w.hammer->SetActive(false);
    w.hammerTool = &w.hammer->AddComponent<Window_FramHammer>();
    engine::GameObject& board = r.s.CreateObject("Board");
    r.s.CreateObject("HitPoint", &board.transform());
    w.hammerTool->targetPoints = {board.transform()};
    w.st->window_FramHammer = *w.hammerTool;
    w.cloth = &r.ToolOf(*w.st, ToolType::Cloth, "Cloth");

    w.panel = &r.s.CreateObject("Panel");
    w.panel->SetActive(false);
    w.st->toolPanel = *w.panel;
    w.panel2 = &r.s.CreateObject("Panel2");
    w.panel2->SetActive(false);
    w.st->toolPanel2 = *w.panel2;
    w.bar2 = &r.Bar("Bar2");
    w.bar2->gameObject().SetActive(false);
    w.st->processUI_step2 = *w.bar2;

    w.card = rig::MakeCard(r.s);
    // The watcher sits below the card's root, so it becomes active only when the cleaning phase
    // shows the card. The step receives just the card manager and must find the watcher itself.
    engine::GameObject& watcherObj = r.s.CreateObject("Watcher", &w.card.root->transform());
    w.watcher = &watcherObj.AddComponent<SC_Progress>();
    w.watcher->scratchCard = w.card.card;
    w.watcher->_eraseProgress = w.card.progress;
    // Switched off last, after the card and its watcher have been built and connected.
    w.card.root->SetActive(false);
    w.st->cardManager = *w.card.manager;
    return w;
}

TEST(CameraStepsWindow, HammerPhaseThenCleaningPhaseThenExitAndZoomHome) {
    CameraStepsRig r;
    WindowParts w = BuildWindow(r);
    staged::PlainState& next = r.Step("Next", StateName::state_5);
    next.backInitOnJoin = false;
    r.Controller({*w.st, next});
    Seen seenAtOnCompleted;
    // Takes a copy at the moment onCompleted fires. Later notices, such as the change to the next
    // step, cannot get into it, so its last entry shows what came just before.
    w.st->onCompleted.AddListener([&] { seenAtOnCompleted = Notices::seen; });

    // Zoom onto the window (0.5 s), then the fade in (0.25 s).
    r.h.StepFrame();
    // A quarter of the way from (3, 3) to the focus point (5, 1), after one of four frames.
    EXPECT_EQ(r.camPos(), (Vector3{3.5f, 2.5f, -10}));
    r.h.StepFrames(3);
    EXPECT_EQ(r.camPos(), (Vector3{5, 1, -10}));
    EXPECT_FLOAT_EQ(r.cam().orthographicSize, 3.0f);
    EXPECT_FALSE(r.overlay->gameObject().activeSelf()) << "the fade waits for the zoom";
    r.h.StepFrame();
    // One frame of the 0.25 s fade is half of it.
    EXPECT_FLOAT_EQ(r.overlay->color.a, 0.5f);
    EXPECT_FALSE(w.panel->activeSelf());
    // The first of these frames reaches full dark. The second starts the base entry and the
    // one-second fade-out, hence 1 - 0.125 = 0.875 below.
    r.h.StepFrames(2);
    EXPECT_TRUE(w.panel->activeSelf()) << "the base entry starts behind the dark screen";
    EXPECT_FALSE(r.Holder(*w.hammer).activeSelf());
    EXPECT_FLOAT_EQ(r.overlay->color.a, 0.875f);

    // A pick during the one-second fade-out shows the holder; the hammer
    // itself comes on when the entry ends.
    r.picks.SelectTool(ToolType::Hammer);
    EXPECT_TRUE(r.Holder(*w.hammer).activeSelf());
    r.h.StepFrames(7);
    // The pick has already ended the base entry, but the step's own entry still has the fade to
    // finish, so the hammer stays off.
    EXPECT_EQ(r.Exact("[GameState] Enter: state_4"), 1);
    EXPECT_FALSE(w.hammer->activeSelf());
    r.h.StepFrame();
    EXPECT_FALSE(r.overlay->gameObject().activeSelf());
    EXPECT_TRUE(w.hammer->activeSelf());
    EXPECT_EQ(r.camPos(), (Vector3{5, 1, -10})) << "still zoomed in";

    // The last board goes down: the cleaning phase.
    w.hammerTool->targetPoints.clear();
    // With no target points left this reports completion, and the step answers within the same
    // call: the checks below run without a frame in between.
    w.hammerTool->CheckComplete();
    EXPECT_TRUE(w.bar2->gameObject().activeSelf());
    EXPECT_TRUE(w.card.root->activeSelf());
    EXPECT_TRUE(w.panel2->activeSelf());
    EXPECT_FALSE(w.hammer->activeSelf());
    // The first tool has to be let go here, otherwise the wait for the second pick would have
    // nothing to wait for.
    EXPECT_FALSE(w.st->currentTool);
    r.h.StepFrames(3);
    EXPECT_FALSE(w.st->current_progress) << "waits for the second pick";
    r.picks.SelectTool(ToolType::Cloth);
    EXPECT_TRUE(r.Holder(*w.cloth).activeSelf());
    EXPECT_FALSE(r.Holder(*w.hammer).activeSelf());
    r.h.StepFrame();
    EXPECT_EQ(w.st->current_progress.get(), w.watcher);

    w.card.card->ClearInstantly();   // marks the card scratched, so it is measured
    // Half-transparent white stands at 128 / 255, about 0.502, which is the fraction the bar moves
    // towards.
    w.card.mask().Fill({128, 128, 128, 128});
    r.h.StepFrames(4);
    // The bar restarts its fill on every report, so it closes in on the fraction.
    EXPECT_GT(w.bar2->fillBar->fillAmount, 0.45f);
    // The fill may approach the fraction but not pass it; the small margin covers float rounding.
    EXPECT_LE(w.bar2->fillBar->fillAmount, 128.0f / 255.0f + 1e-4f);
    EXPECT_EQ(r.Count("[GameState] Exit"), 0);

    w.card.mask().Fill({255, 255, 255, 255});
    // Sixteen frames, enough for the whole chain, of which the zoom home alone takes four.
    r.h.AdvanceSeconds(2.0f);   // the watcher's finish, the exit and the zoom home
    EXPECT_EQ(r.Exact("Completed"), 1);
    EXPECT_EQ(r.Exact("🪟 WindowState: exiting..."), 1);
    EXPECT_LT(r.IndexOf("🪟 WindowState: exiting..."), r.IndexOf("[GameState] Exit: state_4"));
    EXPECT_EQ(seenAtOnCompleted.back(), (std::pair{EventType::EndState, StateName::state_4}))
        << "onCompleted follows the base exit";
    EXPECT_FALSE(r.Holder(*w.cloth).activeSelf());
    EXPECT_EQ(r.camPos(), (Vector3{3, 3, -10}));
    EXPECT_FLOAT_EQ(r.cam().orthographicSize, 5.0f);
    EXPECT_TRUE(next.gameObject().activeSelf());

    // The exit let go of the hammer's list.
    w.panel2->SetActive(false);
    w.hammerTool->OnCompleteEvent.Invoke();
    EXPECT_FALSE(w.panel2->activeSelf());
    EXPECT_EQ(r.h.log().Count(LogLevel::Error), 0) << r.h.log().Dump();
}

// The entry zoom needs both the zoom component and a focus point, while the zoom home at exit
// needs only the component. Both passes lack the focus point, so neither zooms in.
TEST(CameraStepsWindow, ZoomsOnlyWithTheirParts) {
    for (bool withController : {false, true}) {
        SCOPED_TRACE(withController ? "zoom without a focus point" : "no zoom component");
        CameraStepsRig r;
        WindowParts w = BuildWindow(r);
        w.st->windowFocusPoint = nullptr;
        if (!withController) w.st->cameraController = nullptr;
        // Away from home in both position and size, so a zoom home leaves a visible change and its
        // absence leaves (7, 7) and size 2.
        r.camObj.transform().SetPosition({7, 7, -10});   // away from the zoom's home
        r.cam().orthographicSize = 2;
        r.Controller({*w.st});

        // The fades take 0.25 + 1 = 1.25 s, so the entry's fading is over by then.
        r.h.AdvanceSeconds(1.5f);   // the fade in and out
        EXPECT_TRUE(w.panel->activeSelf());
        EXPECT_EQ(r.camPos(), (Vector3{7, 7, -10})) << "no zoom at entry";
        // Ends the step directly, without the hammer or the cleaning phase. The exit and its zoom
        // must work from here too.
        w.st->Complete();
        r.h.AdvanceSeconds(1.0f);
        EXPECT_EQ(r.Exact("🪟 WindowState: exiting..."), 1);
        EXPECT_EQ(r.camPos(), (withController ? Vector3{3, 3, -10} : Vector3{7, 7, -10}));
        EXPECT_FLOAT_EQ(r.cam().orthographicSize, withController ? 5.0f : 2.0f);
        // This is the only step in the list, so its exit also ends the whole run.
        EXPECT_EQ(r.Count("[StateController] All states completed!"), 1);
    }
}

// ------------------------------------------------------------ scene data ----

TEST(CameraStepsScene, TheStepsLoadTheirFieldsAndAWheelButtonSwapsThroughItsBinding) {
    // Works without the rig and with the real step types, since the loader has to fill the fields
    // by name rather than through the Open structs.
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Car");
    const char* scene = R"({"format": 1, "objects": [
      {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera"}, {"type": "CameraResize"}, {"type": "FollowCamera2D"}]},
      {"id": "glass", "name": "Glass", "active": false, "components": [{"type": "L3C_GlassHammer"}]},
      {"id": "hint", "name": "Hint", "components": [{"type": "OutlineIndicator"}]},
      {"id": "car", "name": "Car", "components": [{"type": "Car_Window_State", "stateName": "state_2",
        "window_FramHammer": {"ref": "glass", "component": "L3C_GlassHammer"},
        "outlines": [{"ref": "hint", "component": "OutlineIndicator"}],
        "camerafl2D": {"ref": "cam", "component": "FollowCamera2D"}}]},
      {"id": "holder", "name": "WheelHolder", "children": [{"id": "w1", "name": "Wheel1"}]},
      {"id": "broken", "name": "Broken"}, {"id": "mount", "name": "Mount", "transform": {"position": [1, 2, 0]}},
      {"id": "wheel", "name": "Wheel", "components": [{"type": "FornWheelCarState", "zoomInSize": 2.5,
        "zoomOutDuration": 0.75, "breakWhee": {"ref": "broken"}, "wheel_installedPos": {"ref": "mount"},
        "toolDiction": {"Wheel_1": {"ref": "w1"}},
        "OnCompletedEvent": [{"target": {"ref": "hint", "component": "OutlineIndicator"}, "method": "DisableOutline"}]}]},
      {"id": "house", "name": "House", "components": [{"type": "WindowState", "fadeInDuration": 0.4,
        "cameraController": {"ref": "cam", "component": "CameraResize"},
        "onCompleted": [{"target": {"ref": "wheel", "component": "FornWheelCarState"}, "method": "Complete"}]}]},
      {"id": "button", "name": "WheelButton", "components": [{"type": "RectTransform"}, {"type": "Button",
        "onClick": [{"target": {"ref": "wheel", "component": "FornWheelCarState"}, "method": "OnSelectWheel", "arg": 1}]}]}
    ]})";
    // Parts refer to each other by id, and events name a target component and a method, so loading
    // also checks that those methods can be bound.
    engine::data::LoadSceneJson(engine::Json::parse(scene), s, "scenes/Car.json");

    auto* car = engine::GameObject::Find("Car")->GetComponent<Car_Window_State>();
    auto* wheel = engine::GameObject::Find("Wheel")->GetComponent<FornWheelCarState>();
    auto* house = engine::GameObject::Find("House")->GetComponent<WindowState>();
    // Asserts rather than expects, because every line below dereferences these pointers.
    ASSERT_TRUE(car && wheel && house);
    EXPECT_EQ(car->stateName, StateName::state_2);
    EXPECT_EQ(car->outlines.size(), 1u);
    EXPECT_TRUE(car->camerafl2D);
    EXPECT_FLOAT_EQ(wheel->zoomInSize, 2.5f);
    // Not given in the scene, so this is the default from the class, as are the house's zoomInSize
    // and zoomOutDuration. The values given in the scene differ from what is left out, which shows
    // that loading one field does not disturb its neighbours.
    EXPECT_FLOAT_EQ(wheel->zoomInDuration, 0.6f);
    EXPECT_FLOAT_EQ(wheel->zoomOutDuration, 0.75f);
    EXPECT_FLOAT_EQ(house->fadeInDuration, 0.4f);
    EXPECT_FLOAT_EQ(house->zoomInSize, 3.0f);
    EXPECT_FLOAT_EQ(house->zoomOutDuration, 0.5f);
    EXPECT_TRUE(house->cameraController);
    EXPECT_EQ(house->onCompleted.GetPersistentEventCount(), 1u);
    const engine::TypeDesc* window = engine::TypeRegistry::Find("WindowState");
    // These fields are not set in the scene above, so only the registry can show that a scene
    // could set them.
    for (const char* field : {"window_FramHammer", "cardManager", "toolPanel2", "processUI_step2", "current_progress",
                              "windowFocusPoint", "toolDiction"})
        EXPECT_NE(window->FindField(field), nullptr) << field;
    EXPECT_NE(window->FindMethod("HandleComplete"), nullptr);
    EXPECT_NE(window->FindMethod("Complete"), nullptr);

    // The binding carries the argument 1, so the click becomes OnSelectWheel(1) and picks Wheel_1.
    // No controller runs here; the swap works on its own.
    engine::GameObject::Find("WheelButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(wheel->toolName, ToolType::Wheel_1);
    // The swap's 3 s plus one frame. The wheel ends on the mount's position from the scene, (1, 2,
    // 0).
    h.AdvanceSeconds(3.125f);
    EXPECT_TRUE(wheel->IsCompleted());
    EXPECT_EQ(engine::GameObject::Find("Wheel1")->transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
