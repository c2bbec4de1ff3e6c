// Tool: activation, the drag calls it forwards, the glide back, and the
// end of a step through Disable().
#include <gtest/gtest.h>

#include <vector>

#include "ScratchRig.h"
#include "game/Core/Tool.h"
#include "game/Process/ProcessStepUI.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Stands in for a real tool and records what the drag controller forwards. The start and end
// overrides still call Tool, so its own handling runs before the count goes up; OnDragging only
// stores the position.
class RecordingTool : public Tool {
public:
    int starts = 0, ends = 0;
    std::vector<Vector3> drags;
    void OnDraggingStart() override {
        Tool::OnDraggingStart();
        ++starts;
    }
    void OnDragging(Vector3 pos) override { drags.push_back(pos); }
    void OnDraggingEnd() override {
        Tool::OnDraggingEnd();
        ++ends;
    }
};

// Compares each axis on its own to within 0.001, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The members build on each other in declaration order: the harness makes the scene, and the scene
// makes the camera and both objects. Keep that order when adding more.
struct ToolTest : ::testing::Test {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    engine::Camera& cam = rig::MainCamera(s);
    engine::GameObject& barObject = s.CreateObject("Bar");
    engine::GameObject& toolObject = s.CreateObject("Sponge");
    DragController* dc = nullptr;
    RecordingTool* tool = nullptr;

    // The tool's object is switched off before its components go on, so each test chooses the
    // moment of activation and the tool wakes with its bar and positions already set.
    void SetUp() override {
        barObject.AddComponent<ProcessStepUI>();
        barObject.SetActive(false);
        toolObject.SetActive(false);
        toolObject.transform().SetPosition({0, -6, 0});
        dc = &toolObject.AddComponent<DragController>();
        tool = &toolObject.AddComponent<RecordingTool>();
        tool->processUI = barObject.GetComponent<ProcessStepUI>();
        tool->startPosition = {1, -2, 0};
        tool->endPosition = {-5, -2, 0};
    }
    // Touches are given in screen pixels, so world points go through the camera and lose their
    // depth.
    Vector2 Px(Vector3 world) const {
        Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Activates the tool and waits out the entry jump; with the default settings it then rests at
    // startPosition and is no longer busy.
    void Enter() {
        toolObject.SetActive(true);
        h.AdvanceSeconds(0.55f);
    }
};

TEST_F(ToolTest, ActivationShowsTheBarJumpsInAndForwardsDrags) {
    toolObject.SetActive(true);
    EXPECT_TRUE(barObject.activeSelf());
    EXPECT_TRUE(tool->isActive);
    EXPECT_TRUE(tool->isBusy);
    EXPECT_TRUE(tool->audioSource);
    h.AdvanceSeconds(0.55f);
    ExpectNear(toolObject.transform().localPosition(), {1, -2, 0});
    EXPECT_FALSE(tool->isBusy);

    h.touch(0).Down(Px({1, -2, 0}));
    h.touch(0).MoveTo(Px({2, 0, 0}), 3);
    EXPECT_EQ(tool->starts, 1);
    // Three move steps give three drags. This must be an ASSERT, since back() on an empty vector
    // is undefined.
    ASSERT_EQ(tool->drags.size(), 3u);
    ExpectNear(tool->drags.back(), {2, 0, 0});
    h.touch(0).Up();
    EXPECT_EQ(tool->ends, 1);
    h.AdvanceSeconds(0.45f);
    ExpectNear(toolObject.transform().localPosition(), {1, -2, 0});
    // DeltaAngle wraps, so a rotation of 359.9999 degrees counts as 0.0001 away from zero rather
    // than nearly a full turn.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, toolObject.transform().eulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(ToolTest, AReleaseDuringTheEntryJumpStillLandsTheTool) {
    toolObject.SetActive(true);
    h.AdvanceSeconds(0.2f);
    ASSERT_TRUE(tool->isBusy);
    // The tool is still in flight, so the press aims at where it is now, not at startPosition.
    h.touch(0).Down(Px(toolObject.transform().position()));
    h.touch(0).Up();
    ASSERT_EQ(tool->ends, 1);
    h.AdvanceSeconds(0.5f);
    ExpectNear(toolObject.transform().localPosition(), {1, -2, 0});
    EXPECT_FALSE(tool->isBusy);
}

// With no start position there is no entry move, so the tool stays where the scene put it and
// nothing clears isBusy.
TEST_F(ToolTest, WithoutStartPositionBusyKeepsItsSceneValue) {
    tool->setStartPosition = false;
    Enter();
    ExpectNear(toolObject.transform().position(), {0, -6, 0});
    EXPECT_TRUE(tool->isBusy);
}

TEST_F(ToolTest, ResetCallbackRunsOnlyAfterACompletedMove) {
    Enter();
    int first = 0, second = 0, off = 0;
    tool->ResetTool([&] { ++first; });
    h.AdvanceSeconds(0.2f);
    tool->ResetTool([&] { ++second; });   // kills the first move
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // With the return switched off no move takes place, and the callback is dropped rather than
    // run at once.
    tool->canReturnToCenter = false;
    tool->ResetTool([&] { ++off; });
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(off, 0);
}

TEST_F(ToolTest, DisableRaisesTheCompletionListBeforeTheExitJump) {
    Enter();
    bool activeAtRaise = false;
    Vector3 positionAtRaise;
    // The listener copies the state at the moment of the raise, because checks made after
    // Disable() returns could not show the order.
    tool->OnCompleteEvent.AddListener([&] {
        activeAtRaise = toolObject.activeSelf();
        positionAtRaise = toolObject.transform().localPosition();
    });
    tool->Disable();
    EXPECT_TRUE(activeAtRaise);
    ExpectNear(positionAtRaise, {1, -2, 0});
    EXPECT_FALSE(tool->isActive);
    EXPECT_FALSE(barObject.activeSelf());
    EXPECT_FALSE(dc->canDrag);
    EXPECT_TRUE(toolObject.activeSelf()) << "still flying out";
    h.AdvanceSeconds(0.55f);
    EXPECT_FALSE(toolObject.activeSelf());
    ExpectNear(toolObject.transform().localPosition(), {-5, -2, 0});
    EXPECT_FALSE(dc->OnDragStart.HasListeners()) << "deactivation unsubscribes";

    // Entering again repeats the entry; dragging stays off until someone allows it.
    toolObject.SetActive(true);
    // Exactly one listener: a second activation must not stack another subscription, or each drag
    // would be forwarded twice.
    EXPECT_EQ(dc->OnDragStart.ListenerCount(), 1u);
    h.AdvanceSeconds(0.55f);
    ExpectNear(toolObject.transform().localPosition(), {1, -2, 0});
    h.touch(0).Down(Px({1, -2, 0}));
    EXPECT_EQ(tool->starts, 0);
    // Permission given while the finger is already down starts nothing; the count reaches 1 only
    // with the fresh press below.
    tool->IsDraggable(true);
    h.touch(0).Up();
    h.AdvanceSeconds(0.2f);
    h.touch(0).Down(Px({1, -2, 0}));
    EXPECT_EQ(tool->starts, 1);
}

// This tool has neither a DragController nor a progress bar, so entry and Disable() must cope with
// both being absent and still raise completion once.
TEST_F(ToolTest, ToolWithoutControllerStillEntersAndEnds) {
    engine::GameObject& bare = s.CreateObject("Hammer");
    bare.SetActive(false);
    auto& t = bare.AddComponent<RecordingTool>();
    int done = 0;
    t.OnCompleteEvent.AddListener([&] { ++done; });
    bare.SetActive(true);
    h.AdvanceSeconds(0.55f);
    t.Disable();
    h.AdvanceSeconds(0.55f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bare.activeSelf());
}

}  // namespace
