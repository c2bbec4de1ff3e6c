// Outline hints, their collector and the tappable tool picker.
#include <gtest/gtest.h>

#include "ScratchRig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/Core/OutlineIndicator.h"
#include "game/Core/SelectTool.h"
#include "game/Core/TargetCollect.h"

namespace {

// Checks that a collector switches its outlines on in its first frame and that a press on a tool
// picker's collider raises its event. MakeOutline gives each outline an animator driven by this
// controller, whose Fade parameter is what the indicator sets and clears. The picker test sends
// touches through the event system and the camera's raycaster to the collider.
std::shared_ptr<engine::AnimatorController> FadeController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({.name = "Idle"});
    c->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
    return c;
}

OutlineIndicator& MakeOutline(engine::Scene& s, const char* name) {
    auto& o = s.CreateObject(name);
    auto& anim = o.AddComponent<engine::Animator>();
    anim.runtimeAnimatorController = FadeController();
    // Starting disabled lets the test tell that the collector, not the default state, enabled the
    // animator.
    anim.SetEnabled(false);
    return o.AddComponent<OutlineIndicator>();   // finds the animator on its object
}

TEST(HintsTest, JoinGameEnablesTheAnimatorThenSetsFade) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    OutlineIndicator& a = MakeOutline(s, "Spot A");
    OutlineIndicator& b = MakeOutline(s, "Spot B");
    auto& collector = s.CreateObject("Targets").AddComponent<TargetCollect>();
    // The list has to be filled before the first frame, because that is when the collector goes
    // through it.
    collector.outlineCollect = {a, b};
    h.StepFrame();   // TargetCollect's first frame
    for (OutlineIndicator* o : {&a, &b}) {
        EXPECT_TRUE(o->_animator->enabled());
        EXPECT_TRUE(o->_animator->GetBool("Fade"));
    }
    a.DisableOutline();
    // Switching off clears the parameter but leaves the animator running.
    EXPECT_FALSE(a._animator->GetBool("Fade"));
    EXPECT_TRUE(a._animator->enabled());
}

TEST(HintsTest, SelectToolRaisesOnSelectWhenPressedOnItsCollider) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    cam.gameObject().AddComponent<engine::Physics2DRaycaster>();
    s.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    auto& pick = s.CreateObject("Brush button").AddComponent<SelectTool>();
    EXPECT_TRUE(pick.GetComponent<engine::Collider2D>()) << "the picker brings its collider";
    int selected = 0;
    pick.OnSelect.AddListener([&] { ++selected; });
    h.StepFrame();
    // Touches take screen pixels, so the world point is projected and its depth dropped.
    auto px = [&](engine::Vector3 w) {
        engine::Vector3 p = cam.WorldToScreenPoint(w);
        return engine::Vector2{p.x, p.y};
    };
    h.touch(0).Tap(px({2, 2, 0}));
    EXPECT_EQ(selected, 0);
    h.touch(0).Down(px({0.2f, -0.3f, 0}));
    // Checked before the finger lifts: the press itself selects, not the completed tap.
    EXPECT_EQ(selected, 1);
    h.touch(0).Up();
}

}  // namespace
