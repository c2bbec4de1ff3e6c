// The outdoor drag tools played with a finger: what each adds to the base
// tool (tips, effects, animations, the polish brush's swing) and the
// windscreen hammer breaking the windscreen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OutdoorToolRig.h"
#include "engine/core/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Outdoor/L3C_BlowerDrag.h"
#include "game/Outdoor/L3C_GlassHammer.h"
#include "game/Outdoor/L3C_SoapGun.h"
#include "game/Outdoor/L3C_SoapPump.h"
#include "game/Outdoor/L3C_WaterGun.h"
#include "game/Outdoor/L3C_WaterNozzle.h"
#include "game/Outdoor/L3P_BlowerDrag.h"
#include "game/Outdoor/L3P_GrassCutterDrag.h"
#include "game/Outdoor/L3P_MopDrag.h"
#include "game/Outdoor/L3P_PolishBrush.h"
#include "game/Outdoor/L3_BlowerDrag.h"
#include "game/Outdoor/L3_BroomDrag.h"
#include "game/Outdoor/L3_SoapGun.h"
#include "game/Outdoor/L3_SoapPump.h"
#include "game/Outdoor/L3_WaterNozzle.h"
#include "game/Outdoor/L3_WaterPump_Rew.h"

using engine::Vector2;
using engine::Vector3;
using outdoor::Yard;

namespace {

using MakeTool = std::function<DragSC_V2&(Yard&)>;

// Lets tools of different classes share one table: the stored function builds a T with the Yard's
// own factory and hands it back as the base class. T must therefore derive from DragSC_V2.
template <class T>
MakeTool Make() {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy of the tool instead of the one in the scene.
    return [](Yard& y) -> DragSC_V2& { return y.Tool<T>("Tool"); };
}

// Runs two touches on a new scene for each tool. The first misses the tool and the second drags
// it, which separates what shows the tip from what hides it.
TEST(OutdoorToolsTest, TipShowsFromAnyBegunTouchUntilTheReleaseOfAHold) {
    // The table holds factories, not tools, since a tool can be built only once its own harness
    // and scene exist.
    const std::pair<const char*, MakeTool> tools[] = {
        {"L3_BroomDrag", Make<L3_BroomDrag>()},         {"L3_BlowerDrag", Make<L3_BlowerDrag>()},
        {"L3_SoapGun", Make<L3_SoapGun>()},             {"L3_WaterPump_Rew", Make<L3_WaterPump_Rew>()},
        {"L3C_SoapGun", Make<L3C_SoapGun>()},           {"L3C_SoapPump", Make<L3C_SoapPump>()},
        {"L3C_WaterGun", Make<L3C_WaterGun>()},         {"L3C_WaterNozzle", Make<L3C_WaterNozzle>()},
        {"L3C_BlowerDrag", Make<L3C_BlowerDrag>()},     {"L3P_BlowerDrag", Make<L3P_BlowerDrag>()},
    };
    for (const auto& [name, make] : tools) {
        // A new harness per tool keeps touches and objects of one case out of the next. It is
        // declared before the Yard because the Yard holds a reference to it.
        engine::testing::Harness h;
        Yard y(h);
        DragSC_V2& tool = make(y);
        // The rig creates the tip inactive, so finding it active later is the tool's doing.
        engine::GameObject& tip = *tool.toolTip;

        // A tap is a press and a release. Since no tool was held, its release does not hide the
        // tip, and the drag below starts with the tip already shown.
        h.touch(0).Tap(y.px({3, 3, 0}));   // off the tool
        EXPECT_FALSE(tool.isPointerDown) << name;
        EXPECT_TRUE(tip.activeSelf()) << name << ": shown although nothing was grabbed";

        h.touch(0).Down(y.px({0, 0, 0}));
        // The rig's DragSpeed of 1000 makes the tool catch up with the finger within these two
        // frames, so its x can be compared with 1 directly.
        h.touch(0).MoveTo(y.px({1, 1, 0}), 2);
        EXPECT_TRUE(tip.activeSelf()) << name;
        EXPECT_NEAR(tool.transform().position().x, 1, 1e-4f) << name << ": the base step still drags it";
        h.touch(0).Up();
        EXPECT_FALSE(tip.activeSelf()) << name;
    }
}

// Each case goes through press, move, release and a second press. Checking after each stage shows
// which one turns the animator and the effect on or off.
TEST(OutdoorToolsTest, AnimationsAndEffectsRunWhileHeld) {
    struct Case {
        const char* name;
        // Makes the tool and returns the animator that runs while it is held
        // (nullptr: none); sets `effect` for the tools that show one.
        std::function<engine::Animator*(Yard&, engine::ParticleSystem*& effect)> make;
    };
    const Case cases[] = {
        {"L3_BroomDrag",
         [](Yard& y, engine::ParticleSystem*&) {
             auto& t = y.Tool<L3_BroomDrag>("Broom");
             // The assignment yields the tool's own field, so the pointer returned is the very
             // animator that the tool will switch.
             return (t.broomAnimator = y.Anim(t, "Bristles")).get();
         }},
        {"L3P_GrassCutterDrag",
         [](Yard& y, engine::ParticleSystem*&) {
             auto& t = y.Tool<L3P_GrassCutterDrag>("Cutter");
             return (t.cutterAnim = y.Anim(t, "Blade")).get();
         }},
        {"L3P_MopDrag",
         [](Yard& y, engine::ParticleSystem*&) {
             auto& t = y.Tool<L3P_MopDrag>("Mop");
             return (t.broomAnimator = y.Anim(t, "Cloth")).get();
         }},
        {"L3_SoapPump",
         [](Yard& y, engine::ParticleSystem*& effect) {
             auto& t = y.Tool<L3_SoapPump>("Pump");
             // The rig puts the effect on an inactive child with playOnAwake off, so both the
             // object becoming active and the particles playing must come from the tool.
             effect = &y.Effect(t);
             t.par = *effect;
             return (t.handleAnimator = y.Anim(t, "Handle")).get();
         }},
        {"L3_WaterNozzle",
         [](Yard& y, engine::ParticleSystem*& effect) -> engine::Animator* {
             auto& t = y.Tool<L3_WaterNozzle>("Nozzle");
             effect = &y.Effect(t);
             t.par = *effect;
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        Yard y(h);
        // Stays null for tools that show no effect, and the effect checks below are then skipped.
        engine::ParticleSystem* effect = nullptr;
        engine::Animator* anim = c.make(y, effect);

        // Pressing alone leaves the animator off; the move that follows turns it on.
        h.touch(0).Down(y.px({0, 0, 0}));
        if (anim) { EXPECT_FALSE(anim->enabled()) << c.name << ": from the first move on"; }
        h.touch(0).MoveTo(y.px({0.5f, 0, 0}), 3);
        if (anim) { EXPECT_TRUE(anim->enabled()) << c.name; }
        if (effect) {
            EXPECT_TRUE(effect->gameObject().activeSelf()) << c.name;
            EXPECT_TRUE(effect->isPlaying()) << c.name;
        }
        // Release has to undo both halves of the effect: the particles stop and their object is
        // hidden again.
        h.touch(0).Up();
        if (anim) { EXPECT_FALSE(anim->enabled()) << c.name; }
        if (effect) {
            EXPECT_FALSE(effect->gameObject().activeSelf()) << c.name;
            EXPECT_FALSE(effect->isPlaying()) << c.name;
        }

        // The next hold plays the paused effect again.
        h.touch(0).Down(y.px({0.5f, 0, 0}));
        // The finger came down at x 0.5, where the first drag left the tool. One still frame is
        // enough to play the effect; the animator is not checked here.
        h.touch(0).Hold(1);
        if (effect) { EXPECT_TRUE(effect->isPlaying()) << c.name; }
        h.touch(0).Up();
    }
}

// Compares the bone's angle after a single frame of movement, then again after holding still and
// letting go, so a swing that springs back to zero would fail.
TEST(OutdoorToolsTest, PolishBrushSwingsItsBoneWithTheSidewaysMove) {
    struct Case {
        float dx;          // world units moved in x in one frame
        float angle;       // the bone's z angle after it (rotateSpeed lands at once)
    };
    // A move of 0.1 gives 20 degrees, or 200 per unit. At that rate 0.5 would give 100, but the
    // swing stops at 40. The move of 0.0005 would give 0.1, more than the tolerance of 0.05, so
    // expecting 0 shows that tiny moves are ignored.
    const Case cases[] = {
        {0.1f, 20}, {-0.1f, -20}, {0.5f, 40}, {-0.5f, -40}, {0.0005f, 0},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        Yard y(h);
        auto& brush = y.Tool<L3P_PolishBrush>("Polish brush");
        // With so high a rate the blend finishes within the frame, which leaves the target angle
        // itself to be measured.
        brush.rotateSpeed = 1000;
        engine::Transform& bone = y.s.CreateObject("Bone", &brush.transform()).transform();
        brush.bone2 = bone.gameObject();

        h.touch(0).Down(y.px({0, 0, 0}));
        // One frame is essential: the swing follows the distance moved per frame, so spreading dx
        // over several frames would give a smaller angle.
        h.touch(0).MoveTo(y.px({c.dx, 0, 0}), 1);
        // Euler angles may read as 340 where the table says -20. DeltaAngle folds them into a
        // signed angle before the comparison.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, bone.localEulerAngles().z), c.angle, 0.05f) << c.dx;
        h.touch(0).Hold(3);
        h.touch(0).Up();
        h.StepFrames(2);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, bone.localEulerAngles().z), c.angle, 0.05f)
            << c.dx << ": held still and released, the bone keeps its angle";
    }
}

// Uses the brush's default rate, where the angle closes part of the gap in each frame instead of
// landing at once.
TEST(OutdoorToolsTest, PolishBrushBlendsTowardTheSwingAtItsRate) {
    engine::testing::Harness h;
    Yard y(h);
    auto& brush = y.Tool<L3P_PolishBrush>("Polish brush");   // rotateSpeed 15: 1/8 of the way per frame
    engine::Transform& bone = y.s.CreateObject("Bone", &brush.transform()).transform();
    brush.bone2 = bone.gameObject();
    h.touch(0).Down(y.px({0, 0, 0}));
    float last = 0;
    for (int i = 1; i <= 4; ++i) {
        // Moving another 0.5 each frame keeps the target at the 40 degree limit, so the blend
        // alone changes the angle.
        h.touch(0).MoveTo(y.px({0.5f * i, 0, 0}), 1);
        const float z = bone.localEulerAngles().z;
        EXPECT_GT(z, last);
        EXPECT_LT(z, 40);
        last = z;
    }
    // Each frame leaves 7/8 of the remaining gap: 5, 9.4, 13.2 and then about 16.6 degrees after
    // four frames. The wide tolerance allows for small differences in the blend.
    EXPECT_NEAR(last, 40 * (1 - std::pow(7.0f / 8, 4)), 1.5f);
}

// The car: the windscreen (tagged "Stain2") with its pieces, and the hammer
// to the left of it with a trigger collider.
struct Windscreen {
    // Declared first because the references below are initialised from its scene, and members are
    // initialised in the order of their declaration.
    Yard y;
    engine::GameObject& screen;
    L3C_GlassHammer& hammer;
    engine::GameObject& fx;
    int done = 0;

    // Builds the hammer ready to strike. With pieces = 0 its glass list stays empty, which is a
    // case of its own below.
    Windscreen(engine::testing::Harness& h, int pieces) : y(h), screen(y.s.CreateObject("Windscreen")),
          hammer(y.Tool<L3C_GlassHammer>("Hammer", {-3, 0, 0})), fx(y.s.CreateObject("Glass FX")) {
        screen.tag = "Stain2";
        screen.AddComponent<engine::BoxCollider2D>().size = {2, 1};
        for (int i = 0; i < pieces; ++i) {
            auto& piece = y.s.CreateObject("Piece " + std::to_string(i), &screen.transform());
            piece.transform().SetLocalPosition({i - 0.5f, 0, 0});
            auto& body = piece.AddComponent<engine::Rigidbody2D>();
            // Physics leaves the pieces alone until the break, so a simulated body later proves
            // that the hammer released it.
            body.SetSimulated(false);
            hammer.glass.push_back(body);
        }
        fx.SetActive(false);
        hammer.FX = fx;
        hammer.animTime = 0.25f;
        // Starts as true so that a test can see the hit clear it.
        hammer.is_allowed_to_return = true;
        hammer.parClip = engine::AudioClip::Make("glass break", 1.0f);
        hammer.vibratorAnim = y.Anim(hammer, "Swing");
        // A kinematic body is not pulled down by gravity, so the hammer's position is left to the
        // drag.
        hammer.gameObject().AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
        auto& box = hammer.gameObject().AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        // The listener captures this, so a Windscreen must stay where it was built and must not be
        // copied or moved.
        hammer.OnCompleteEvent.AddListener([this] { ++done; });
    }

    // Drags the hammer onto the windscreen and away again, then lets go.
    void Hit() {
        // Read anew on each call: the first hit starts at (-3, 0) and the second at (0, 2), where
        // the first one let go.
        const Vector3 from = hammer.transform().position();
        y.h.touch(0).Down(y.px(from));
        y.h.touch(0).MoveTo(y.px({0, 0, 0}), 4);
        // At y 2 the hammer's box ends at 1.75, clear of the windscreen's top edge at 0.5. Leaving
        // the trigger lets a later hit enter it again.
        y.h.touch(0).MoveTo(y.px({0, 2, 0}), 4);
        y.h.touch(0).Up();
    }
};

// Follows one hit through its stages: the swing at contact, the break after animTime, and the
// report once the pieces are gone. A second hit then has to sound and report again.
TEST(OutdoorToolsTest, HammerBreaksTheWindscreenAndReportsEachHit) {
    engine::testing::Harness h;
    Windscreen w(h, 2);
    // The clip is also the hammer's drag loop: count the one-shots.
    auto breaks = [&] { return h.audio().Count("glass break", engine::AudioCallKind::PlayOneShot); };
    w.Hit();
    EXPECT_TRUE(w.hammer.vibratorAnim->enabled()) << "the swing starts at the hit";
    EXPECT_FALSE(w.hammer.is_allowed_to_return);
    EXPECT_EQ(breaks(), 0);
    // Past the animTime of 0.25 s, so the break has happened, but too early for the report.
    h.AdvanceSeconds(0.3f);
    EXPECT_EQ(breaks(), 1);
    EXPECT_TRUE(w.fx.activeSelf());
    for (auto& piece : w.hammer.glass) {
        EXPECT_EQ(piece->transform().parent(), nullptr) << "falls free of the windscreen";
        EXPECT_TRUE(piece->simulated());
    }
    EXPECT_EQ(w.done, 0);
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(w.done, 1);
    for (auto& piece : w.hammer.glass) EXPECT_FALSE(piece->gameObject().activeSelf()) << "shrunk away";
    // The hit cleared is_allowed_to_return, so the hammer stays at y 2, where the finger let go,
    // instead of going back to its start.
    EXPECT_NEAR(w.hammer.transform().position().y, 2, 1e-3f) << "no glide back after the hit";

    w.Hit();   // nothing stops a second break
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(w.done, 2);
    EXPECT_EQ(breaks(), 2);
}

// The report must not depend on having pieces to shrink, or a step waiting for it would hang.
TEST(OutdoorToolsTest, HammerWithoutPiecesStillReportsTheBreak) {
    engine::testing::Harness h;
    Windscreen w(h, 0);
    w.Hit();
    h.AdvanceSeconds(0.7f);
    // With an empty list the effect stays hidden, yet the report still arrives between 0.7 and 0.8
    // s after the release.
    EXPECT_FALSE(w.fx.activeSelf());
    EXPECT_EQ(w.done, 0);
    h.AdvanceSeconds(0.1f);
    EXPECT_EQ(w.done, 1);
}

// A "ref" names an object's id, with "component" added where the field holds a component.
// References may point forward, as the hammer's do to the piece, the effect and the next step.
const char* kScene = R"({
  "format": 1,
  "objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"id": "brush", "name": "Polish brush", "transform": {"position": [1, 0, 0]},
     "components": [{"type": "L3P_PolishBrush", "DragSpeed": 1000, "clickRadius": 0.5, "maxAngle": 10,
                     "rotateSpeed": 1000, "_vibType": "selection", "canVibrate": true,
                     "bone2": {"ref": "bone"}, "toolTip": {"ref": "tip"}}],
     "children": [{"id": "bone", "name": "Bone"}, {"id": "tip", "name": "Tip"}]},
    {"id": "hammer", "name": "Hammer", "components": [
      {"type": "Animator"},
      {"type": "L3C_GlassHammer", "vibratorAnim": {"ref": "hammer", "component": "Animator"}, "animTime": 0.5, "glass": [{"ref": "piece", "component": "Rigidbody2D"}],
       "FX": {"ref": "fx"}, "OnCompleteEvent": [{"target": {"ref": "next"}, "method": "SetActive", "arg": true}]}]},
    {"id": "windscreen", "name": "Windscreen", "tag": "Stain2", "components": [{"type": "BoxCollider2D"}], "children": [
      {"id": "piece", "name": "Piece", "components": [{"type": "Rigidbody2D"}]}]},
    {"id": "fx", "name": "FX", "active": false},
    {"id": "next", "name": "Next Step", "active": false},
    {"id": "others", "name": "Other tools", "components": [
      {"type": "L3_CleaningCloth"}, {"type": "L3_Wiper"}, {"type": "L3_WebClear"}, {"type": "L3_PaintBrush"},
      {"type": "L3_PaintGun"}, {"type": "L3C_PolishMachineDrag"}, {"type": "L3P_BroomDrag"},
      {"type": "L3P_PolishMachineDrag"}, {"type": "L3P_CleaningMachine", "wheelAnimator": null},
      {"type": "L3P_GrassMoverDrag"}, {"type": "L3Pool_SoapBrush"}, {"type": "L3Pool_SoapGun"},
      {"type": "L3Pool_WaterGun"}, {"type": "L3Pool_WaterNozzle"}, {"type": "L3B_PolishMachine"},
      {"type": "DragSC", "DragSpeed": 3, "tiltByVelocity": true}]}
  ]
})";

TEST(OutdoorToolsTest, ToolsLoadFromSceneDataWithTheBaseFields) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Garden");
    engine::data::LoadSceneJson(engine::Json::parse(kScene), s, "scenes/Garden.json");
    BuildFeedbackServices(s);
    h.StepFrame();

    auto* brush = engine::GameObject::Find("Polish brush")->GetComponent<L3P_PolishBrush>();
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->_vibType, VibrationType::vibType::selection);
    EXPECT_TRUE(brush->IsDragingSound) << "defaults stay where the data says nothing";
    auto* hammer = engine::GameObject::Find("Hammer")->GetComponent<L3C_GlassHammer>();
    ASSERT_TRUE(hammer && hammer->glass.size() == 1 && hammer->glass[0]);
    // The object lists sixteen components. The lookup by base class has to find the fifteen L3
    // tools and leave out the DragSC.
    EXPECT_EQ(engine::GameObject::Find("Other tools")->GetComponents<DragSC_V2>().size(), 15u);

    // The brush is grabbed within its radius and swings its bone.
    engine::Camera& cam = *engine::Camera::main();
    auto px = [&](Vector3 w) {
        const Vector3 p = cam.WorldToScreenPoint(w);
        return Vector2{p.x, p.y};
    };
    // The brush sits at x 1, so 1.4 is within its clickRadius of 0.5. The grab offset of 0.4 is
    // kept: a finger at 2.4 puts the brush at 2.0.
    h.touch(0).Down(px({1.4f, 0, 0}));
    h.touch(0).MoveTo(px({2.4f, 0, 0}), 1);
    EXPECT_NEAR(brush->transform().position().x, 2, 1e-4f);
    // A move of one unit far exceeds the swing limit, so the bone stops at the maxAngle of 10
    // given in the data.
    EXPECT_NEAR(brush->bone2->transform().localEulerAngles().z, 10, 0.05f);
    EXPECT_GT(h.vibration().Count(), 0);
    h.touch(0).Up();

    // The hammer's list starts the next step.
    auto* screen = engine::GameObject::Find("Windscreen")->GetComponent<engine::Collider2D>();
    ASSERT_TRUE(screen);
    // Called directly because the hammer in this data has no collider of its own to touch the
    // windscreen with.
    hammer->OnTriggerEnter2D(*screen);
    // Covers the animTime of 0.5 s from the data and the wait before the report, whose list entry
    // calls SetActive with true on the next step.
    h.AdvanceSeconds(1.1f);
    EXPECT_TRUE(engine::GameObject::Find("Next Step") != nullptr);
}

}  // namespace
