/*
 * Checks the engine's event lists, text formatting and math helpers. The event tests register
 * handlers on components and lambdas, change the list or destroy objects around a raise, and then
 * look at what was called. The format and math tests compare plain results.
 */
#include <gtest/gtest.h>

#include "engine/core/CallbackList.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Collects the values it receives. Set ev before registering RemoveSelf, which removes itself
// through that pointer in the middle of a raise.
struct Listener : Component {
    std::vector<int> got;
    Event<int>* ev = nullptr;
    void OnValue(int v) { got.push_back(v); }
    void RemoveSelf(int v) {
        got.push_back(v);
        ev->Remove(this, &Listener::RemoveSelf);
    }
};
}  // namespace

TEST(Events, RemoveTakesExactlyWhatWasAddedAndRaisingIsSafe) {
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    auto& a = s.CreateObject("A").AddComponent<Listener>();
    auto& b = s.CreateObject("B").AddComponent<Listener>();
    Event<int> ev;
    EXPECT_FALSE(ev.HasListeners());
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Remove(&a, &Listener::OnValue);
    ev.Remove(&a, &Listener::OnValue);   // nothing more of a's to remove
    // Removal matches object and method together, so b's handler for the same method stays.
    ev.Invoke(1);
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got, std::vector<int>{1});

    a.ev = &ev;
    ev.Add(&a, &Listener::RemoveSelf);
    int lambdaCalls = 0;
    EventToken t = ev.Add([&](int) {
        ++lambdaCalls;
        ev.Add([&](int) { lambdaCalls += 100; });   // runs from the next raise
    });
    // a's handler leaves the list during this raise, yet the lambda after it still runs.
    ev.Invoke(2);
    EXPECT_EQ(a.got, std::vector<int>{2});
    EXPECT_EQ(lambdaCalls, 1);
    // Drops the outer lambda but not the one it added, so the next raise adds just 100: 1 + 100 =
    // 101.
    ev.Remove(t);
    ev.Invoke(3);
    EXPECT_EQ(a.got, std::vector<int>{2});
    EXPECT_EQ(lambdaCalls, 101);

    // A handler whose object is gone is skipped; a throwing one is contained.
    ev.Add([](int) { throw std::runtime_error("handler broke"); });
    DestroyImmediate(b.gameObject());
    ev.Invoke(4);
    EXPECT_TRUE(h.log().Contains("handler broke"));
}

TEST(Events, CallbackListRunsSceneCallsFirstThenCodeHandlers) {
    engine::testing::Harness h;
    auto& s = h.NewScene("S");
    auto& a = s.CreateObject("A").AddComponent<Listener>();
    CallbackList list;
    std::vector<std::string> order;
    // Added before the scene call, so the order checked below comes from the list and not from
    // registration.
    list.AddListener([&] { order.push_back("code"); });
    CallbackList::PersistentCall pc;
    pc.target = Ref<Object>(&a);
    pc.method = "OnValue";
    // Uses a directly, so it must not run once a is destroyed; the list skips it through target.
    pc.call = [&] {
        order.push_back("scene");
        a.OnValue(7);
    };
    list.AddPersistent(pc);
    list.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "code"}));
    DestroyImmediate(a.gameObject());
    order.clear();
    list.Invoke();   // the scene call's target is gone
    EXPECT_EQ(order, std::vector<std::string>{"code"});
}

TEST(Format, NumberedHolesAndNumberFormats) {
    struct Case {
        std::string got, want;
    };
    // 0.125 and 2.25 are exact in binary, so they are true ties and show that halves round away
    // from zero. Doubled braces print one literal brace.
    Case cases[] = {
        {Format("[GameState] Enter: {0}", "state_1"), "[GameState] Enter: state_1"},
        {Format("Tool {0} completed at {1:0}%", "Sponge", 97.6f), "Tool Sponge completed at 98%"},
        {Format("{1}-{0}", 1, 2), "2-1"},
        {Format("{0:0.00}", 0.125), "0.13"},
        {Format("{0:F1}", 2.25f), "2.3"},
        {Format("{{{0}}}", true), "{True}"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Math, SmoothDampReachesTheTargetWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        // v carries the velocity from one call to the next, so it must be the same variable
        // throughout. 600 steps of 1/120 s make 5 s.
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 120);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3);
    Quaternion q = Quaternion::Euler(0, 0, 350);
    Quaternion r = Quaternion::Euler(0, 0, 10);
    // From 350 to 10 degrees the halfway point is 0, where averaging the numbers would give 180.
    EXPECT_NEAR(Quaternion::Lerp(q, r, 0.5f).eulerAngles().z, 0.0f, 1e-3);   // the short way
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
}
