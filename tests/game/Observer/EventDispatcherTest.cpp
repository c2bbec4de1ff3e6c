// The process-wide notice hub: set semantics of listeners, the snapshot a
// dispatch works on, destroyed listeners and faults.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/GamePlay/StateController/StateName.h"
#include "game/Observer/EventDispatcher.h"

namespace {

// Shared record of the calls in the order they happened, written by the listeners and compared as
// a whole. An entry reads label, kind, payload, such as "a:end:state_3".
std::vector<std::string> trace;

struct Listener : engine::Component {
    std::string label;
    EventDispatcher::Callback* addDuring = nullptr;   // added by this listener while it runs
    Listener* removeDuring = nullptr;                  // removed by this listener while it runs
    bool fail = false;
    void OnNotice(EventType type, const std::any& data) {
        // The pointer form of any_cast gives null for an empty payload or one of another type
        // instead of throwing, and such a call is recorded with "?".
        const StateName* name = std::any_cast<StateName>(&data);
        trace.push_back(label + (type == EventType::EndState ? ":end:" : ":change:") +
                        (name ? std::string(ToString(*name)) : "?"));
        // The call is recorded before this point, so a listener that throws still shows up in the
        // trace. Both edits go to the EndState list, whichever type is being delivered.
        if (removeDuring) EventDispatcher::RemoveListener(EventType::EndState, removeDuring, &Listener::OnNotice);
        if (addDuring) EventDispatcher::AddListener(EventType::EndState, *addDuring);
        if (fail) throw std::runtime_error("listener broke");
    }
};

struct HubTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Pool");
    // The hub is static, so listeners left by an earlier test would still be called here; they and
    // the old trace are dropped before the test body starts.
    HubTest() {
        EventDispatcher::RemoveAllListeners();
        trace.clear();
    }
    Listener& Make(const std::string& label) {
        auto& l = s.CreateObject(label).AddComponent<Listener>();
        l.label = label;
        return l;
    }
};

TEST_F(HubTest, AListenerIsStoredOncePerTypeAndRemovedExactly) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    EventDispatcher::AddListener(EventType::EndState, &a, &Listener::OnNotice);
    // Object and method together identify a listener, so this repeat adds nothing and the count
    // stays at 2. The entry of `b` under ChangeState belongs to a separate list and isn't counted.
    EventDispatcher::AddListener(EventType::EndState, &a, &Listener::OnNotice);
    EventDispatcher::AddListener(EventType::EndState, &b, &Listener::OnNotice);
    EventDispatcher::AddListener(EventType::ChangeState, &b, &Listener::OnNotice);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventType::EndState), 2u);

    EventDispatcher::Dispatch(EventType::EndState, StateName::state_3);
    EventDispatcher::Dispatch(EventType::ChangeState);   // no payload
    EXPECT_EQ(trace, (std::vector<std::string>{"a:end:state_3", "b:end:state_3", "b:change:?"}));

    trace.clear();
    // Takes `b` off EndState alone; its ChangeState entry survives and produces "b:change:?"
    // below.
    EventDispatcher::RemoveListener(EventType::EndState, &b, &Listener::OnNotice);
    EventDispatcher::RemoveListener(EventType::EndState, &b, &Listener::OnNotice);   // absent: nothing
    EventDispatcher::Dispatch(EventType::EndState, StateName::NULL_);
    EventDispatcher::Dispatch(EventType::ChangeState, 7);   // a payload of another type
    EXPECT_EQ(trace, (std::vector<std::string>{"a:end:NULL", "b:change:?"}));

    EventDispatcher::RemoveAllListeners();
    EventDispatcher::Dispatch(EventType::EndState, StateName::state_1);
    EXPECT_EQ(trace.size(), 2u) << "nobody left to call";
}

TEST_F(HubTest, ADispatchCallsTheListAsItWasWhenItBegan) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    // `a` keeps only a pointer to this callback, so it must stay alive for as long as `a` may run
    // with `addDuring` set.
    EventDispatcher::Callback lateCb(&late, &Listener::OnNotice);
    a.removeDuring = &b;
    a.addDuring = &lateCb;
    EventDispatcher::AddListener(EventType::EndState, &a, &Listener::OnNotice);
    EventDispatcher::AddListener(EventType::EndState, &b, &Listener::OnNotice);
    EventDispatcher::Dispatch(EventType::EndState, StateName::state_1);
    // `a` runs first, removes `b` and adds `late`, yet `b` is still called and `late` is not. The
    // next dispatch shows that both edits did take effect.
    EXPECT_EQ(trace, (std::vector<std::string>{"a:end:state_1", "b:end:state_1"}));

    trace.clear();
    a.removeDuring = nullptr;
    a.addDuring = nullptr;
    EventDispatcher::Dispatch(EventType::EndState, StateName::state_2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:end:state_2", "late:end:state_2"}));
}

TEST_F(HubTest, DestroyedListenersAreSkippedAndAFaultReachesThePoster) {
    Listener& gone = Make("gone");
    Listener& bad = Make("bad");
    Listener& after = Make("after");
    bad.fail = true;
    // The order of registration matters: the destroyed listener comes first to show that the
    // dispatch goes on past it, and `after` comes last to show that the exception ends the round.
    for (Listener* l : {&gone, &bad, &after}) EventDispatcher::AddListener(EventType::EndState, l, &Listener::OnNotice);
    // Destroyed without being removed from the hub, so its entry is still in the list when the
    // dispatch reaches it.
    engine::DestroyImmediate(gone.gameObject());

    EXPECT_THROW(EventDispatcher::Dispatch(EventType::EndState, StateName::state_1), std::runtime_error);
    EXPECT_EQ(trace, (std::vector<std::string>{"bad:end:state_1"})) << "later listeners are not called";
}

}  // namespace
