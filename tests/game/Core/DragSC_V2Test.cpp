// The outdoor drag tool base played with a finger: grabbing, following,
// bounds, the return glide, sound and vibration, and erasing under the tip.
#include <gtest/gtest.h>

#include "ScratchRig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/DragSC_V2.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/GameCore/FeedbackServices.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// 1080 x 1920 screen, orthographic size 5: 192 pixels per world unit.
constexpr float kPxPerUnit = 192;

// The scene, the camera, the feedback services and one tool at the origin. The initialisers run in
// declaration order and each needs the scene, so `s` has to stay ahead of them.
struct ToolRig {
    engine::testing::Harness& h;
    engine::Scene& s;
    engine::Camera& cam;
    FeedbackServices services;
    engine::GameObject& toolObject;
    DragSC_V2& tool;

    explicit ToolRig(engine::testing::Harness& harness)
        : h(harness),
          s(h.NewScene("House")),
          cam(rig::MainCamera(s)),
          services(BuildFeedbackServices(s)),
          toolObject(s.CreateObject("Broom")),
          tool(toolObject.AddComponent<DragSC_V2>()) {
        tool.DragSpeed = 1000;   // lands on the target every frame
    }

    Vector2 px(Vector3 world) const {
        const Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vector3 at() const { return tool.transform().position(); }
    // There is one looping effects source, shared through the sound service, so this is true for
    // any clip playing on it, not just the tool's own.
    bool looping() const { return services.sound->sfxLoopSource->isPlaying(); }
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(DragSC_V2Test, HeldToolFollowsTheFingerSoundsVibratesAndGlidesBack) {
    engine::testing::Harness h;
    ToolRig r(h);
    // The tool takes its resting place on its first frame, so it has to be moved here before
    // StepFrames runs.
    r.toolObject.transform().SetPosition({1, 2, 0});
    auto& anim = r.toolObject.AddComponent<engine::Animator>();
    // The animator starts disabled, so finding it enabled after the touch shows that the grab
    // switched it on.
    anim.SetEnabled(false);
    r.tool.vibratorAnim = anim;
    r.tool.canVibrate = true;
    r.tool.parClip = engine::AudioClip::Make("broom", 1.0f);
    r.tool.is_allowed_to_return = true;
    h.StepFrames(1);

    // Grabbed a little off its centre: the offset is kept while it follows.
    r.h.touch(0).Down(r.px({1.5f, 2, 0}));
    EXPECT_TRUE(r.tool.isPointerDown);
    EXPECT_TRUE(anim.enabled());
    EXPECT_TRUE(r.looping());
    // The grab offset is 1 - 1.5 = -0.5 in x and 0 in y, so a finger at (-0.5, 0) takes the tool
    // to (-1, 0).
    h.touch(0).MoveTo(r.px({-0.5f, 0, 0}), 20);
    ExpectNear(r.at(), {-1, 0, 0}, "follows with the grab offset");
    EXPECT_GT(h.vibration().Count(), 1) << "a looping vibration while held";

    h.touch(0).Up();
    EXPECT_FALSE(r.tool.isPointerDown);
    EXPECT_FALSE(anim.enabled());
    EXPECT_FALSE(r.looping());
    // Counted right after the release; a vibration loop still running would raise the number
    // during the next half second.
    const int pulses = h.vibration().Count();
    h.AdvanceSeconds(0.5f);
    ExpectNear(r.at(), {1, 2, 0}, "glided back to where it rested on its first frame");
    EXPECT_EQ(h.vibration().Count(), pulses) << "the loop ended";
}

TEST(DragSC_V2Test, GrabNeedsTheFingerOnTheHitAreaOrWithinTheRadius) {
    struct Case {
        const char* what;
        bool sprite;          // a 1 x 1 hit sprite at the origin
        float fingerX;        // world x of the touch, y = 0
        bool grabbed;
    };
    // The radius is inclusive: 1.0 grabs, 1 + 1/192 does not. The sprite covers x from -0.5 to 0.5
    // and replaces the radius instead of widening it, so 0.75 misses although it is closer than 1.
    const Case cases[] = {
        {"exactly clickRadius away", false, 1.0f, true},
        {"one pixel further", false, 1.0f + 1 / kPxPerUnit, false},
        {"inside the sprite", true, 0.49f, true},
        {"outside the sprite but within the radius", true, 0.75f, false},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        ToolRig r(h);
        if (c.sprite) {
            auto& sr = r.toolObject.AddComponent<engine::SpriteRenderer>();
            // 64 pixels at 64 pixels per unit make a sprite one world unit wide, with its pivot in
            // the middle.
            sr.sprite = engine::Sprite::Create(rig::Brush(64, 64), {}, {0.5f, 0.5f}, 64);
        }
        h.touch(0).Down(r.px({c.fingerX, 0, 0}));
        EXPECT_EQ(r.tool.isPointerDown, c.grabbed) << c.what;
        // A second check through movement: a held tool follows to y = -2, one that was not grabbed
        // stays at 0.
        h.touch(0).MoveTo(r.px({c.fingerX, -2, 0}), 2);
        EXPECT_EQ(r.at().y < -1, c.grabbed) << c.what;
    }
}

TEST(DragSC_V2Test, TouchOverUIGrabsNothingAndKeepsTheGlideWhileOneElsewhereStopsIt) {
    engine::testing::Harness h;
    ToolRig r(h);
    // The tool can only tell that a touch is over the UI when the scene has an event system and a
    // canvas with something to hit.
    uitest::MakeEventSystem(r.s);
    engine::Canvas& canvas = uitest::MakeCanvas(r.s);
    // A button over the top of the screen.
    auto& button = uitest::MakeRect(canvas.transform(), "Panel", {0.5f, 1}, {0, -100}, {1080, 200});
    // The image gives the bare rectangle a graphic that a touch can hit.
    button.gameObject().AddComponent<engine::Image>();
    r.tool.is_allowed_to_return = true;
    h.StepFrames(1);

    // Leaves the tool partway between y = -4 and its rest at 0, with the return glide still
    // running.
    auto dragAndRelease = [&] {
        h.touch(0).Down(r.px({0, 0, 0}));
        h.touch(0).MoveTo(r.px({0, -4, 0}), 2);
        h.touch(0).Up();
        h.AdvanceSeconds(0.1f);   // a third of the glide back
    };
    dragAndRelease();
    const float gliding = r.at().y;
    // Both parts of the test need a tool that is really in mid-glide. If it had already arrived or
    // had not set off, the checks below would prove nothing, so the test stops here.
    ASSERT_LT(gliding, -1.0f);
    ASSERT_GT(gliding, -4.0f);

    // 1900 of 1920 pixels is 20 below the top edge, inside the panel.
    h.touch(0).Down({540, 1900});   // on the panel
    EXPECT_FALSE(r.tool.isPointerDown);
    EXPECT_TRUE(engine::tween::IsTweening(r.tool.transform())) << "the glide goes on";
    h.touch(0).Up();
    // About 0.2 s of the glide is left, so 0.4 s is enough for it to finish if the touch did not
    // stop it.
    h.AdvanceSeconds(0.4f);
    ExpectNear(r.at(), {0, 0, 0}, "back at rest");

    dragAndRelease();
    const float stoppedAt = r.at().y;
    h.touch(0).Down(r.px({3, 3, 0}));   // neither on the tool nor on the UI
    EXPECT_FALSE(r.tool.isPointerDown);
    h.touch(0).Up();
    h.AdvanceSeconds(0.4f);
    // An undisturbed glide would have reached 0 by now; the tolerance only allows for a slight
    // movement around the touch.
    EXPECT_NEAR(r.at().y, stoppedAt, 0.05f) << "the glide stopped where it was";
}

TEST(DragSC_V2Test, CancelledTouchLeavesTheToolHeldUntilALaterTouchEnds) {
    engine::testing::Harness h;
    ToolRig r(h);
    r.tool.parClip = engine::AudioClip::Make("blower", 1.0f);
    h.touch(0).Down(r.px({0.5f, 0.5f, 0}));
    // A cancelled touch does not count as a release, so the hold and the sound loop go on with no
    // finger down.
    h.touch(0).Cancel();
    h.StepFrames(2);
    EXPECT_TRUE(r.tool.isPointerDown);
    EXPECT_TRUE(r.looping());

    h.touch(0).Down(r.px({3, 3, 0}));   // off the tool: not a grab, but the tool is held
    h.touch(0).MoveTo(r.px({2, 2, 0}), 3);
    // The first grab left an offset of -0.5, so the finger at 2 puts the tool at 1.5. Had the
    // touch at (3, 3) counted as a new grab, the offset would be -3 and the tool would end at -1.
    ExpectNear(r.at(), {1.5f, 1.5f, 0}, "moves with the new touch by the old offset");
    h.touch(0).Up();
    EXPECT_FALSE(r.tool.isPointerDown);
    EXPECT_FALSE(r.looping());
}

TEST(DragSC_V2Test, FollowRateAndBounds) {
    struct Case {
        const char* what;
        float rateTimesFrame;   // DragSpeed x frame time
        bool useBounds;
        Vector2 minB, maxB;
        Vector3 expected;       // after one frame toward a target at (2, 2)
    };
    // The tool is grabbed at its centre, so the target is exactly (2, 2). With crossed bounds, x
    // has a minimum of 1.5 above its maximum of 1 and ends at the minimum, while y = 2 lies within
    // 0...3 and is kept.
    const Case cases[] = {
        {"no rate: stays", 0, false, {}, {}, {0, 0, 0}},
        {"half the way", 0.5f, false, {}, {}, {1, 1, 0}},
        {"rate beyond one: lands", 3, false, {}, {}, {2, 2, 0}},
        {"clamped into the bounds", 1, true, {-1, -1}, {1, 1.5f}, {1, 1.5f, 0}},
        {"crossed bounds pin to the lower limit", 1, true, {1.5f, 0}, {1, 3}, {1.5f, 2, 0}},
        {"bounds off: ignored", 1, false, {-1, -1}, {1, 1}, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        ToolRig r(h);
        // Dividing by the frame time makes DragSpeed x frame time equal the row's value at
        // whatever step the harness uses.
        r.tool.DragSpeed = c.rateTimesFrame / h.frameStep();
        r.tool.useBounds = c.useBounds;
        r.tool.minBounds = c.minB;
        r.tool.maxBounds = c.maxB;
        h.touch(0).Down(r.px({0, 0, 0}));
        // It has to be a single frame: at half the way per frame, a second one would bring the
        // tool from 1 to 1.5.
        r.h.touch(0).MoveTo(r.px({2, 2, 0}), 1);
        ExpectNear(r.at(), c.expected, c.what);
        EXPECT_EQ(r.tool.ClampToBounds({5, -5, 7}).z, 7) << "z is never clamped";
    }
}

TEST(DragSC_V2Test, BoundMarkersAreReadOnlyForAToolWithACard) {
    for (bool withCard : {false, true}) {
        engine::testing::Harness h;
        ToolRig r(h);
        auto marker = [&](const char* n, Vector3 p) -> engine::GameObject& {
            auto& o = r.s.CreateObject(n);
            o.transform().SetPosition(p);
            return o;
        };
        // Each marker supplies one coordinate, x = -2 here and y = 3 below. The 9 on the other
        // axis would show up in the bounds if the wrong one were read.
        r.tool.min_X = marker("minX", {-2, 9, 0});
        r.tool.max_Y = marker("maxY", {9, 3, 0});
        r.tool.minBounds = {-7, -7};
        r.tool.maxBounds = {7, 7};
        // Only this variant gets a card and a tip. Without them the markers are ignored and the
        // bounds of 7 set above remain.
        if (withCard) {
            rig::Card card = rig::MakeCard(r.s);
            r.tool._scratchCard = card.card;
            r.tool.toolTip = r.s.CreateObject("Tip", &r.toolObject.transform());
        }
        // The markers are read as the tool starts up, so one frame has to pass before the bounds
        // are checked.
        h.StepFrames(1);
        EXPECT_EQ(r.tool.minBounds.x, withCard ? -2.0f : -7.0f);
        EXPECT_EQ(r.tool.maxBounds.y, withCard ? 3.0f : 7.0f);
        EXPECT_EQ(r.tool.minBounds.y, -7) << "an empty marker keeps the scene value";
        EXPECT_EQ(r.tool.maxBounds.x, 7);
    }
}

// The card is 64 x 64 image pixels over 1 x 1 world units: 3 screen pixels
// per image pixel. The tip's collider makes 4 x 4 pixel stamps.
struct EraseRig : ToolRig {
    rig::Card card;
    // The base rig is built first, so the scene and the tool exist by the time the card and the
    // tip are added to them.
    explicit EraseRig(engine::testing::Harness& harness) : ToolRig(harness) {
        rig::CardOptions o;
        // A 2 x 2 eraser scaled by the collider's size of 2 gives the 4 x 4 stamp, which is 16
        // marked pixels.
        o.eraser = rig::Brush(2, 2);
        card = rig::MakeCard(s, o);
        auto& tip = s.CreateObject("Tip", &toolObject.transform());
        tip.AddComponent<engine::BoxCollider2D>().size = {2, 2};
        tool._scratchCard = card.card;
        tool.toolTip = tip;
        // The brush scale is taken from the tip's collider while frames run, so they have to pass
        // before a test touches the card.
        h.StepFrames(2);
    }
};

TEST(DragSC_V2Test, TipErasesAHoleThenLinesOnlyOnceItMovedMoreThanFivePixels) {
    engine::testing::Harness h;
    EraseRig r(h);
    EXPECT_EQ(r.card.card->BrushScale, Vector2(2, 2)) << "the tip's collider sets the stamp";

    const float screenPx = 1 / kPxPerUnit;   // a third of an image pixel
    h.touch(0).Down(r.px({0, 0, 0}));
    EXPECT_EQ(r.card.Marked(), 0) << "the grab itself erases nothing";
    h.touch(0).Hold(2);
    const int hole = r.card.Marked();
    EXPECT_EQ(hole, 16);
    EXPECT_EQ(r.card.at(32, 32), 255);

    h.touch(0).Hold(5);
    // 14 screen pixels / 3 = 4.67 image pixels. The distance counts from the last stamp, and
    // staying put for a few frames adds nothing to it.
    h.touch(0).MoveTo(r.px({14 * screenPx, 0, 0}), 2);   // 4 2/3 pixels, in two steps
    h.touch(0).Hold(2);
    EXPECT_EQ(r.card.Marked(), hole) << "still, or not yet five pixels away: nothing more";

    // This step alone is only 2/3 of an image pixel, but 16 / 3 = 5.33 from the hole passes the
    // limit of five. Pixel 36 lies outside the first stamp around 32, so only the line can have
    // marked it.
    h.touch(0).MoveTo(r.px({16 * screenPx, 0, 0}), 1);   // 5 1/3 pixels from the hole
    h.touch(0).Hold(2);
    EXPECT_GT(r.card.Marked(), hole) << "a line from the hole";
    EXPECT_EQ(r.card.at(36, 32), 255);

    // A new hold starts a new stroke with a hole of its own.
    h.touch(0).Up();
    // Grabbing at the tool's current position makes the offset zero, so from here the tip goes
    // exactly where the finger goes.
    h.touch(0).Down(r.px(r.at()));
    // -0.3 units is 32 - 0.3 x 64 = 12.8 on the image, hence pixel 13. A line from the old end
    // near (37, 32) would pass its midpoint at about (25, 22), the pixel that must stay unmarked.
    h.touch(0).MoveTo(r.px({-0.3f, -0.3f, 0}), 1);
    h.touch(0).Hold(2);
    EXPECT_EQ(r.card.at(13, 13), 255);
    EXPECT_EQ(r.card.at(25, 22), 0) << "no line joins the two strokes";
}

TEST(DragSC_V2Test, ReleaseAndDeactivationStopTheSharedLoopAndTheVibration) {
    engine::testing::Harness h;
    ToolRig r(h);
    // With its sound switched off the tool must leave the loop channel alone on a grab, even
    // though it has a clip of its own.
    r.tool.IsDragingSound = false;
    r.tool.parClip = engine::AudioClip::Make("mine", 1.0f);
    h.StepFrames(1);
    r.services.sound->PlaySFXLoop(engine::AudioClip::Make("someone else's", 1.0f));

    h.touch(0).Down(r.px({0, 0, 0}));
    EXPECT_TRUE(r.looping()) << "this tool's sound is off: nothing started or stopped";
    EXPECT_EQ(r.services.sound->sfxLoopSource->clip->name, "someone else's");
    h.touch(0).Up();
    EXPECT_FALSE(r.looping()) << "the release stops the shared channel anyway";

    r.tool.IsDragingSound = true;
    r.tool.canVibrate = true;
    h.touch(0).Down(r.px({0, 0, 0}));
    EXPECT_TRUE(r.looping());
    // The tool is deactivated while the finger is still down, so no release comes to stop the
    // loops; going inactive has to end both the sound and the vibration.
    r.toolObject.SetActive(false);
    EXPECT_FALSE(r.looping());
    const int pulses = h.vibration().Count();
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(h.vibration().Count(), pulses) << "the vibration loop ended";
    EXPECT_TRUE(r.tool.isPointerDown) << "nothing else is reset";
}

}  // namespace
