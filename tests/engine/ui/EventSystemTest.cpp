/*
 * Checks how simulated touches and mouse input reach UI objects: which graphic is hit, which
 * handler gets the event and in what order, and when a press becomes a click or a drag. The
 * fixture makes a scene with an event system and one canvas, and tests place buttons or plain
 * rectangles under that canvas. The harness then drives the pointers frame by frame, and tests
 * compare click counts, logged events or widget state. Positions are screen pixels, with the
 * middle at (540, 960).
 */
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace uitest;

struct UiTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene* s = nullptr;
    engine::Canvas* canvas = nullptr;
    // The event system and canvas must be in place before a test body adds widgets: canvas is null
    // until this has run, so root() can't be used earlier.
    void SetUp() override {
        s = &h.NewScene("UI");
        MakeEventSystem(*s);
        canvas = &MakeCanvas(*s);
    }
    engine::Transform& root() { return canvas->transform(); }
};

// Button centred on the screen (540, 960), 200 x 100.
TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheButton) {
    auto& button = MakeButton(root(), "OK", {});
    ClickCounter clicks;
    clicks.Hook(button);
    struct Case {
        const char* what;
        Vector2 down, up;
        int clicks;
    };
    // The button covers x 440 to 640 and y 910 to 1010, so {445, 915} is 5 pixels inside its
    // corner and {700, 960} is 60 pixels to the right of it.
    const std::vector<Case> cases = {
        {"tap on it", {540, 960}, {540, 960}, 1},
        {"tap near its edge", {445, 915}, {445, 915}, 1},
        {"tap beside it", {700, 960}, {700, 960}, 0},
        {"press on, release off", {540, 960}, {540, 1200}, 0},
        {"press off, release on", {540, 1200}, {540, 960}, 0},
        {"slide within it", {500, 960}, {600, 980}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clicks = 0;
        h.touch(0).Down(c.down).MoveTo(c.up, 4).Up();
        EXPECT_EQ(clicks.clicks, c.clicks);
    }
    // The mouse clicks through the same pointer.
    clicks.clicks = 0;
    h.mouse().Click({540, 960});
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(UiTest, CanvasGroupsBlockOrDisableTheClick) {
    // A button behind the front one, over the same place.
    auto& back = MakeButton(root(), "Back", {}, {400, 400});
    auto& panel = MakeRect(root(), "Panel", {0.5f, 0.5f}, {}, {600, 600});
    auto& front = MakeButton(panel.transform(), "Front", {});
    // The outer group covers the panel and what is in it, the inner one the front button; the back
    // button lies outside both, so it can catch what the groups let through.
    auto& outer = panel.gameObject().AddComponent<engine::CanvasGroup>();
    auto& inner = front.gameObject().AddComponent<engine::CanvasGroup>();
    ClickCounter backClicks, frontClicks;
    backClicks.Hook(back);
    frontClicks.Hook(front);

    struct Case {
        const char* what;
        bool blocks, interactable, innerIgnoresParents;
        int front, back;
        bool overUI;
    };
    // The two switches differ in who gets the click: with blocksRaycasts off the press reaches the
    // back button, with interactable off the front one still takes the hit and neither clicks. In
    // the last case both outer switches are off, yet the front button works because its own group
    // ignores them.
    const std::vector<Case> cases = {
        {"groups open", true, true, false, 1, 0, true},
        {"blocksRaycasts off: the click falls through", false, true, false, 0, 1, true},
        {"interactable off: hit but no click", true, false, false, 0, 0, true},
        {"inner group ignores the outer one", false, false, true, 1, 0, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        outer.blocksRaycasts = c.blocks;
        outer.interactable = c.interactable;
        inner.ignoreParentGroups = c.innerIgnoresParents;
        backClicks.clicks = frontClicks.clicks = 0;
        h.touch(0).Down({540, 960});
        EXPECT_EQ(engine::EventSystem::current()->IsPointerOverGameObject(), c.overUI);
        h.touch(0).Up();
        EXPECT_EQ(frontClicks.clicks, c.front);
        EXPECT_EQ(backClicks.clicks, c.back);
    }

    // With both out of the way nothing is under the pointer.
    outer.blocksRaycasts = false;
    inner.ignoreParentGroups = false;
    back.GetComponent<engine::Image>()->raycastTarget = false;
    backClicks.clicks = frontClicks.clicks = 0;
    h.touch(0).Down({540, 960});
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
    h.touch(0).Up();
    EXPECT_EQ(frontClicks.clicks, 0);
    EXPECT_EQ(backClicks.clicks, 0);
}

TEST_F(UiTest, PointerOverUIFollowsEveryPointerNow) {
    MakeButton(root(), "OK", {});
    auto* es = engine::EventSystem::current();
    h.StepFrame();
    EXPECT_FALSE(es->IsPointerOverGameObject());
    h.touch(0).Down({100, 100});
    EXPECT_FALSE(es->IsPointerOverGameObject());
    h.touch(1).Down({540, 960});   // a second finger is enough
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // Without an argument the question covers every pointer; with one it covers that pointer, a
    // finger by its index or the mouse by -1.
    EXPECT_TRUE(es->IsPointerOverGameObject(1));
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    h.touch(1).MoveTo({540, 1500});
    EXPECT_FALSE(es->IsPointerOverGameObject());
    h.touch(0).Up();
    h.touch(1).Up();
    h.StepFrame();
    EXPECT_FALSE(es->IsPointerOverGameObject());
    // A real mouse counts where it hovers.
    h.mouse().MoveTo({540, 960});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_TRUE(es->IsPointerOverGameObject(-1));
}

TEST_F(UiTest, TopmostGraphicTakesTheEvents) {
    auto& a = MakeButton(root(), "A", {});
    auto& b = MakeButton(root(), "B", {});   // later sibling: on top
    ClickCounter ca, cb;
    ca.Hook(a);
    cb.Hook(b);
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(cb.clicks, 1);
    EXPECT_EQ(ca.clicks, 0);

    b.transform().SetAsFirstSibling();
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(ca.clicks, 1);

    // An overlay canvas with a higher sorting order is above the first one.
    auto& top = MakeCanvas(*s, "Popup");
    top.sortingOrder = 5;
    auto& c = MakeButton(top.transform(), "C", {});
    ClickCounter cc;
    cc.Hook(c);
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(cc.clicks, 1);
    // Below the first canvas, c loses the tap to a again. Once that canvas's raycaster is off, c
    // gets the tap although it is lower.
    top.sortingOrder = -5;
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(ca.clicks, 2);
    // A disabled raycaster takes its canvas out of the hunt.
    canvas->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(cc.clicks, 2);
}

TEST_F(UiTest, EventOrderOfAPressDragAndRelease) {
    std::vector<std::string> log;
    auto& panel = MakeRect(root(), "Panel", {0.5f, 0.5f}, {}, {800, 800});
    panel.gameObject().AddComponent<engine::Image>();
    panel.gameObject().AddComponent<PointerLog>().out = &log;
    auto& knob = MakeRect(panel.transform(), "Knob", {0.5f, 0.5f}, {}, {100, 100});
    knob.gameObject().AddComponent<engine::Image>();
    knob.gameObject().AddComponent<PointerLog>().out = &log;

    // 4 pixels a frame: the drag starts on the frame that is 10 pixels away,
    // and a release over the pressed object still clicks it.
    h.touch(0).Down({540, 960}).MoveTo({556, 960}, 4).Hold(2).Up();
    // The moves reach 544, 548, 552 and 556. The 12 pixels at 552 are the first past 10, so that
    // frame gives begin and drag, 556 gives the second drag, and the two still frames give none.
    // The panel is entered and left together with its child, but down, drag and click stay with
    // the knob.
    const std::vector<std::string> want = {
        "Knob:enter", "Panel:enter", "Knob:down", "Knob:begin", "Knob:drag", "Knob:drag",
        "Knob:up",    "Knob:click",  "Knob:end",  "Knob:exit",  "Panel:exit",
    };
    EXPECT_EQ(log, want);
    auto& ev = knob.gameObject().GetComponent<PointerLog>()->events;
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[2].position, (Vector2{552, 960}));
    EXPECT_EQ(ev[2].pressPosition, (Vector2{540, 960}));
    // dragging turns true after the begin event has been handed out, so that event still shows
    // false.
    EXPECT_FALSE(ev[2].dragging);
    EXPECT_TRUE(ev[3].dragging);
    EXPECT_EQ(ev[4].delta, (Vector2{4, 0}));
    EXPECT_EQ(ev[1].pointerPressRaycast.gameObject.get(), &knob.gameObject());

    // A child without handlers passes the press to its parent; the drag
    // leaving the panel still goes to it.
    log.clear();
    knob.gameObject().GetComponent<PointerLog>()->SetEnabled(false);
    // The panel covers y 560 to 1360. The first move frame, at 1280, is inside and starts the
    // drag; the second, at 1600, is outside, so exit comes before that frame's drag and the
    // release gives no click.
    h.touch(0).Down({540, 960}).MoveTo({540, 1600}, 2).Up();
    const std::vector<std::string> bubbled = {"Panel:enter", "Panel:down", "Panel:begin", "Panel:drag",
                                              "Panel:exit",  "Panel:drag", "Panel:up",    "Panel:end"};
    EXPECT_EQ(log, bubbled);
}

struct Thrower : engine::Component {
    void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(UiTest, AFaultInAHandlerIsLoggedAndTheOthersStillRun) {
    auto& rt = MakeRect(root(), "OK", {0.5f, 0.5f}, {}, {200, 100});
    rt.gameObject().AddComponent<engine::Image>();
    rt.gameObject().AddComponent<Thrower>();   // runs before the button
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    ClickCounter clicks;
    clicks.Hook(button);
    h.touch(0).Tap({540, 960});
    EXPECT_EQ(clicks.clicks, 1);
    EXPECT_TRUE(h.log().Contains("Thrower.OnPointerClick"));
    EXPECT_TRUE(h.log().Contains("boom"));
}

TEST_F(UiTest, TogglesFlipAndGroupsKeepOneOn) {
    auto& groupObj = MakeRect(root(), "Tabs", {0.5f, 0.5f}, {}, {1000, 200});
    auto& group = groupObj.gameObject().AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> t;
    std::vector<std::string> changes;
    for (int i = 0; i < 2; ++i) {
        // Offsets of -250 and 250 from the middle put the toggles at x 290 and 790.
        auto& rt = MakeRect(groupObj.transform(), "T" + std::to_string(i), {0.5f, 0.5f}, {-250.0f + 500 * i, 0},
                            {200, 100});
        rt.gameObject().AddComponent<engine::Image>();
        auto& check = MakeRect(rt.transform(), "Check", {0.5f, 0.5f}, {}, {50, 50});
        auto& mark = check.gameObject().AddComponent<engine::Image>();
        mark.raycastTarget = false;
        auto& toggle = rt.gameObject().AddComponent<engine::Toggle>();
        toggle.graphic = mark;
        // The starting state is set without notifying and before the listener is added, so changes
        // begins empty and the first toggle starts as the one that is on.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // i is copied, since the loop variable is gone when the taps come, while changes lives as
        // long as the test.
        toggle.onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(&toggle);
    }
    h.StepFrame();
    h.touch(0).Tap({790, 960});   // the second one
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    // The order matters: the old toggle reports itself off before the new one reports itself on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(t[0]->graphic->tint.a, 0.0f);
    EXPECT_EQ(t[1]->graphic->tint.a, 1.0f);
    h.touch(0).Tap({790, 960});   // the one that is on stays on
    EXPECT_TRUE(t[1]->isOn());
    group.allowSwitchOff = true;
    h.touch(0).Tap({790, 960});
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_EQ(changes.back(), "1-");
}

}  // namespace
