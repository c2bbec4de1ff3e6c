// The shared tool panel and the tool and option buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/SceneFile.h"
#include "game/Ads/AdmobManager.h"
#include "game/Ads/AdsManager.h"
#include "game/Ads/Bootstrapper3rd.h"
#include "game/GamePlay/StateController/MyPanel.h"
#include "game/GamePlay/StateController/RippleButtonOption.h"
#include "game/GamePlay/StateController/RippleButtonTool.h"
#include "game/GamePlay/StateController/RippleButtonToolGroup.h"
#include "tests/game/GamePlay/StagedRig.h"

namespace {

// Scans the active scene in object order and returns the first match, or null if there is none.
// Inactive objects are found too, which Shown relies on to read hidden groups. The scene still
// owns the object.
engine::GameObject* Named(const std::string& name) {
    for (auto& o : engine::SceneManager::GetActiveScene().objects())
        if (o->name == name) return o.get();
    return nullptr;
}

// A panel with three groups: two share state_1; the second sits inside the
// state_2 group, after it in hierarchy order.
const char* kPanel = R"({"format": 1, "objects": [
  {"id": "picks", "name": "Picks", "components": [{"type": "ToolSelectionManager"}]},
  {"id": "panel", "name": "Panel", "components": [{"type": "MyPanel"}], "children": [
    {"id": "a", "name": "GroupA", "components": [{"type": "RippleButtonToolGroup", "stateName": "state_1"}],
     "children": [{"id": "hoseBtn", "name": "HoseButton", "components": [{"type": "RippleButtonTool",
        "toolType": "WaterHoze",
        "m_OnClick": [{"target": {"ref": "a", "component": "RippleButtonToolGroup"}, "method": "onClickCompleted"}]}]}]},
    {"id": "b", "name": "GroupB", "active": false,
     "components": [{"type": "RippleButtonToolGroup", "stateName": "state_2"}],
     "children": [{"id": "c", "name": "GroupC", "components": [{"type": "RippleButtonToolGroup", "stateName": "state_1"}]}]},
    {"id": "n", "name": "GroupNull", "components": [{"type": "RippleButtonToolGroup"}]}
  ]}
]})";

struct PanelTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Car");
    PanelTest() {
        // Must come before the load: the panel subscribes to ChangeState when it is enabled, so
        // clearing the listeners afterwards would leave it deaf to every notice.
        EventDispatcher::RemoveAllListeners();
        engine::data::LoadSceneJson(engine::Json::parse(kPanel), s, "scenes/Car.json");
    }
    // Reads each group's own flag and ignores its parents, so GroupC is reported separately even
    // though it sits inside GroupB. The four names must exist in the loaded scene, as the lookup
    // result is used unchecked.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const char* g : {"GroupA", "GroupB", "GroupC", "GroupNull"})
            if (Named(g)->activeSelf()) out.push_back(g);
        return out;
    }
};

TEST_F(PanelTest, GroupsStartHiddenAndANoticeShowsTheFirstGroupOfItsName) {
    // GroupA comes first and keeps state_1, so GroupC is logged as the duplicate. It is still
    // hidden at the start, and it stays hidden when its parent GroupB is shown.
    EXPECT_EQ(h.log().Count("[MyPanel] Duplicate stateName: state_1 found in GroupC"), 1);
    EXPECT_EQ(h.log().Count("[MyPanel] Duplicate"), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});

    // The rows run in order on one panel, so each starts from the result of the one before. The
    // two payloads that are not step names follow the NULL_ row, where keeping GroupNull visible
    // proves that they were ignored. GroupNull sets no stateName in the scene data and answers to
    // NULL_.
    const std::pair<std::any, std::vector<std::string>> notices[] = {
        {StateName::state_1, {"GroupA"}},
        {StateName::state_2, {"GroupB"}},
        {StateName::NULL_, {"GroupNull"}},
        {7, {"GroupNull"}},           // not a step name: nothing changes
        {std::any{}, {"GroupNull"}},
        {StateName::state_4, {}},     // no group: all hidden
    };
    for (auto& [payload, shown] : notices) {
        EventDispatcher::Dispatch(EventType::ChangeState, payload);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_EQ(h.log().Count("[MyPanel] No RippleButtonToolGroup found for state: state_4"), 1);
    // One warning is for the duplicate and one for the missing state_4 group; the ignored payloads
    // add none.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 2);
}

TEST_F(PanelTest, TheHiddenPanelIgnoresNoticesAndListensOnceWhenShownAgain) {
    engine::GameObject& panel = *Named("Panel");
    panel.SetActive(false);
    EventDispatcher::Dispatch(EventType::ChangeState, StateName::state_1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    panel.SetActive(true);
    panel.GetComponent<MyPanel>()->OnEnable();   // a second activation of the same handler
    // A handler registered twice would run twice for each notice. The state_1 notice sent while
    // the panel was hidden is lost and not replayed.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventType::ChangeState), 1u);
    EventDispatcher::Dispatch(EventType::ChangeState, StateName::state_2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"GroupB"});
}

TEST_F(PanelTest, AStepWithoutItsOwnPanelIsPickedThroughItsGroup) {
    staged::PlainState& st = s.CreateObject("Pool").AddComponent<staged::PlainState>();
    // This scene has no follow camera, and a step that moves the camera home on entry faults
    // without one.
    st.backInitOnJoin = false;
    engine::GameObject& holder = s.CreateObject("HoseHolder");
    st.toolDiction[ToolType::WaterHoze] = s.CreateObject("Hose", &holder.transform());
    // The step has no toolPanel, so its entry posts ChangeState and the shared panel answers by
    // showing a group. No stateName is set here; GroupA showing and the later log line confirm
    // that the default is state_1.
    engine::Task<> run = st.Run();
    EXPECT_EQ(Shown(), std::vector<std::string>{"GroupA"});

    // One call covers the whole road: the click list runs onClickCompleted, which hides GroupA,
    // and then the WaterHoze pick reaches the step, which shows the hose's holder. The step goes
    // on at the next frame.
    Named("HoseButton")->GetComponent<RippleButtonTool>()->OnToolFree();
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "the click list hid the group first";
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_EQ(ToolSelectionManager::Instance->CurrentTool(), ToolType::WaterHoze);
    h.StepFrame();
    EXPECT_TRUE(h.log().Contains("[GameState] Enter: state_1"));
}

// ------------------------------------------------------------- buttons ----

// The rewarded ad of the ad-network layer, granted when the test says so.
struct RewardAdmob : AdmobManager {
    std::function<void()> pending;
    // Keeps the latest callback without running it, so a test can act between the request and the
    // reward. A new request replaces the stored callback, but running it does not clear it.
    void ShowRewarded(std::function<void()> cb) override { pending = std::move(cb); }
};

struct ButtonTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Car");
    ToolSelectionManager& picks = s.CreateObject("Picks").AddComponent<ToolSelectionManager>();
    std::vector<std::string> trace;

    ButtonTest() {
        h.StepFrame();
        // Picks and clicks go into one list, so their order can be compared. A pick is written
        // with the number of its tool, for example "pick 10" for Hammer.
        picks.OnToolSelected.Add([this](ToolType t) { trace.push_back("pick " + std::to_string(int(t))); });
    }
    template <class B>
    B& Button(ToolType kind) {
        B& b = s.CreateObject("Button").AddComponent<B>();
        b.toolType = kind;
        b.m_OnClick.AddListener([this] { trace.push_back("click"); });
        return b;
    }
};

TEST_F(ButtonTest, FreeAndOptionButtonsRunTheirClickListBeforeAnyPick) {
    struct Case {
        const char* what;
        std::function<void(ButtonTest&)> press;
        std::vector<std::string> trace;
        ToolType current;
    };
    // All rows use the same pick channel, and the current tool carries over from row to row. The
    // free option button makes no pick, so Hammer from the first row must still be current after
    // it; moving the rows would change what is expected.
    const Case cases[] = {
        {"tool, free", [](ButtonTest& t) { t.Button<RippleButtonTool>(ToolType::Hammer).OnToolFree(); },
         {"click", "pick 10"}, ToolType::Hammer},
        {"option, free", [](ButtonTest& t) { t.Button<RippleButtonOption>(ToolType::Wiper).OnToolFree(); },
         {"click"}, ToolType::Hammer},
        {"option, reward form", [](ButtonTest& t) { t.Button<RippleButtonOption>(ToolType::Mob).OnToolReward(); },
         {"click", "pick 18"}, ToolType::Mob},
    };
    for (const Case& c : cases) {
        trace.clear();
        c.press(*this);
        EXPECT_EQ(trace, c.trace) << c.what;
        EXPECT_EQ(picks.CurrentTool(), c.current) << c.what;
    }
    EXPECT_EQ(Button<RippleButtonTool>(ToolType::Broom).toolType, ToolType::Broom);
    EXPECT_EQ(s.CreateObject("Plain").AddComponent<RippleButtonTool>().toolType, ToolType::Blower_Rew);
}

TEST_F(ButtonTest, WithoutAPickChannelTheClickListRunsAndThePickFaults) {
    RippleButtonTool& b = Button<RippleButtonTool>(ToolType::Cloth);
    engine::DestroyImmediate(picks.gameObject());
    // The click list has already run when the missing channel throws, so its effects remain: the
    // trace holds "click" and no pick.
    EXPECT_THROW(b.OnToolFree(), engine::MissingReference);
    EXPECT_EQ(trace, std::vector<std::string>{"click"});
}

TEST_F(ButtonTest, TheAdButtonPicksOnlyOnAnEarnedReward) {
    Bootstrapper3rd::Execute();
    h.StepFrame();
    RippleButtonTool& b = Button<RippleButtonTool>(ToolType::WaterPump_Rew);
    b.OnToolReward();
    h.StepFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{}) << "no ad ready: nothing happens";
    EXPECT_EQ(h.log().Count("Rewarded ad is not ready yet."), 1);

    auto& admob = h.world().persistentScene().CreateObject("Admob").AddComponent<RewardAdmob>();
    AdsManager::Instance->_isUseAdmobRewardBackFill = true;
    b.OnToolReward();
    EXPECT_EQ(trace, std::vector<std::string>{}) << "waits for the reward";
    ASSERT_TRUE(admob.pending);
    admob.pending();
    EXPECT_EQ(trace, (std::vector<std::string>{"click", "pick 5"}));
    EXPECT_EQ(picks.CurrentTool(), ToolType::WaterPump_Rew);

    trace.clear();
    b.OnToolReward();
    // The ad object holds the callback, so it outlives the button. When it runs, it has to notice
    // that the button is gone and leave both the click list and the pick alone.
    engine::DestroyImmediate(b.gameObject());
    admob.pending();
    EXPECT_EQ(trace, std::vector<std::string>{}) << "a reward for a button that is gone changes nothing";
}

}  // namespace
