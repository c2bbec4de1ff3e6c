// The small pieces the outdoor steps clear: leaves that drop out and remove
// themselves, cobwebs the blower sucks in, foam patches a soap tool sets
// wobbling or fades away.
#include <gtest/gtest.h>

#include <string>

#include "OutdoorToolRig.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Outdoor/L3_Leaves.h"
#include "game/Outdoor/L3_Leaves2.h"
#include "game/Outdoor/L3_Leaves_WebBlower.h"
#include "game/Outdoor/L3_SoapPatch.h"
#include "game/Outdoor/L3_SoapTrigger.h"
#include "game/Outdoor/L3_Web.h"
#include "game/Outdoor/LiveSoapAnimation.h"

using engine::Vector2;
using engine::Vector3;
using outdoor::Yard;

namespace {

// A leaf under a holder at local y, sprite alpha `alpha`, made as a scene
// loads it (fields first, then Awake).
template <class Leaf>
Leaf& MakeLeaf(engine::Scene& s, engine::Transform& holder, float y, float alpha = 1) {
    auto& o = s.CreateObject("Leaf", &holder);
    o.SetActive(false);
    o.transform().SetLocalPosition({0, y, 0});
    o.AddComponent<engine::SpriteRenderer>().color.a = alpha;
    Leaf& leaf = o.AddComponent<Leaf>();
    o.SetActive(true);
    return leaf;
}

TEST(LeavesTest, LeafAtOrBelowItsLineFallsFadesAndRemovesItself) {
    engine::testing::Harness h;
    Yard y(h, "House");
    engine::Transform& holder = y.s.CreateObject("Leaves").transform();
    // Raising the holder separates local from world height: the leaf at local -5 is at world -3,
    // so a check on the world position would leave it hanging.
    holder.SetPosition({0, 2, 0});   // the line is in the holder's space
    L3_Leaves& above = MakeLeaf<L3_Leaves>(y.s, holder, -4.9f);
    L3_Leaves& on = MakeLeaf<L3_Leaves>(y.s, holder, -5);
    L3_Leaves& faint = MakeLeaf<L3_Leaves>(y.s, holder, -6, 0.05f);
    // The plain references dangle once their leaves are destroyed, while a Ref turns false. That
    // is why removal is tested through these.
    engine::Ref<L3_Leaves> onRef = on, faintRef = faint;

    h.StepFrame();
    EXPECT_FALSE(faintRef) << "already faint: gone on its first exiting frame";
    EXPECT_TRUE(on.isExiting);
    EXPECT_FALSE(above.isExiting);
    const float y0 = on.transform().position().y;
    h.StepFrames(12);   // 0.1 s at twice exitSpeed
    EXPECT_NEAR(on.transform().position().y, y0 - 0.6f, 1e-3f);
    // Alpha falls by 2 per second. The frame before `y0` was read had already faded the leaf once,
    // so 13 frames of 1/120 s count here, giving about 0.783, while the movement covers just 12.
    EXPECT_NEAR(on.GetComponent<engine::SpriteRenderer>()->color.a, 1 - 13 * 2.0f / 120, 1e-4f);
    // Brings the count to 55 exiting frames: 1 - 55/60 is about 0.083, still above the limit of
    // 0.05. Six more frames carry it past the limit, which is crossed near frame 57.
    h.AdvanceSeconds(0.35f);
    EXPECT_TRUE(onRef) << "alpha still above 0.05 at 0.45 s";
    h.AdvanceSeconds(0.05f);
    EXPECT_FALSE(onRef) << "removed about 0.48 s after it began to exit";
    EXPECT_EQ(holder.childCount(), 1);

    h.AdvanceSeconds(2.0f);
    EXPECT_NEAR(above.transform().localPosition().y, -4.9f, 1e-6f) << "nothing moves a leaf above its line";
    EXPECT_FALSE(above.isExiting);
}

TEST(LeavesTest, ViewportLeafExitsBelowItsThresholdAndNeverWithoutACamera) {
    struct Case {
        const char* what;
        bool camera;
        float worldY;   // the camera sees y -5...5: viewport 0.1 is y = -4
        bool exits;
    };
    // With ten units of visible height, y = -4.1 is viewport 0.09 and y = -3.9 is 0.11, one on
    // each side of 0.1. The leaf at -20 is far below the view and would go if a camera were there
    // to measure it.
    const Case cases[] = {
        {"below the threshold", true, -4.1f, true},
        {"above it", true, -3.9f, false},
        {"no main camera", false, -20, false},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        engine::Scene& s = h.NewScene("Pool");
        if (c.camera) rig::MainCamera(s);
        engine::Transform& holder = s.CreateObject("Leaves").transform();
        engine::Ref<L3_Leaves2> leaf = MakeLeaf<L3_Leaves2>(s, holder, c.worldY);
        h.StepFrame();
        EXPECT_EQ(leaf->isExiting, c.exits) << c.what;
        // Long enough for an exiting leaf to have removed itself, so the reference is empty
        // exactly in the cases that exit.
        h.AdvanceSeconds(0.6f);
        EXPECT_EQ(!leaf, c.exits) << c.what;
    }
}

// A blower nozzle (kinematic trigger) and cobwebs with colliders.
struct Cobwebs {
    engine::testing::Harness& h;
    Yard y;
    explicit Cobwebs(engine::testing::Harness& harness) : h(harness), y(harness, "House") {}

    L3_Leaves_WebBlower& Blower(const char* name, Vector3 at, bool rewarded) {
        auto& o = y.s.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        auto& b = o.AddComponent<L3_Leaves_WebBlower>();
        b.isRewTool = rewarded;
        return b;
    }
    template <class Piece>
    Piece& Add(const char* name, Vector3 at) {
        auto& o = y.s.CreateObject(name);
        o.transform().SetPosition(at);
        // Doubles the 1 by 1 collider, so a piece at x = 0.6 reaches from -0.4 to 1.6 and overlaps
        // a nozzle of half a unit at the origin from the start.
        o.transform().SetLocalScale({2, 2, 1});
        o.AddComponent<engine::BoxCollider2D>().size = {1, 1};
        return o.template AddComponent<Piece>();
    }
};

TEST(CobwebTest, BlowerSucksTheWebInAndRemovesIt) {
    struct Case {
        bool rewarded;
        float lifetime;
    };
    for (const Case c : {Case{false, 0.5f}, Case{true, 0.25f}}) {
        engine::testing::Harness h;
        Cobwebs r(h);
        engine::Ref<L3_Web> web = r.Add<L3_Web>("Web", {0.6f, 0, 0});
        r.Blower("Blower", {0, 0, 0}, c.rewarded);
        h.StepFrames(2);   // the contact begins on the first physics step
        ASSERT_TRUE(web);
        // The pull to the nozzle takes a third of the lifetime while the shrinking runs over the
        // whole of it. At this point the web has arrived and its scale is near 2 * 2/3 = 1.33; the
        // 0.02 s and the 0.1 are slack for whole frames and the start of the contact.
        h.AdvanceSeconds(c.lifetime / 3 + 0.02f);
        ASSERT_TRUE(web) << c.rewarded;
        EXPECT_NEAR(web->transform().position().x, 0, 1e-5f) << "at the nozzle after a third of the time";
        EXPECT_LT(web->transform().localScale().x, 2 * (2 / 3.0f) + 0.1f);
        h.AdvanceSeconds(c.lifetime * 2 / 3);
        EXPECT_FALSE(web) << c.rewarded;
    }
}

TEST(CobwebTest, TwoBlowersOnOneWebRemoveItOnce) {
    engine::testing::Harness h;
    Cobwebs r(h);
    engine::Ref<L3_Web> web = r.Add<L3_Web>("Web", {0, 0, 0});
    r.Blower("Blower", {0.5f, 0, 0}, false);
    r.Blower("Rewarded blower", {-0.5f, 0, 0}, true);
    // 0.3 s lies between the two lifetimes, 0.25 s and 0.5 s, so only the rewarded blower can have
    // removed the web by now.
    h.AdvanceSeconds(0.3f);
    EXPECT_FALSE(web) << "the faster one finished it";
    // Runs past the moment when the slower blower would have finished, so its end meets a web that
    // is already gone; the empty error log shows that this does no harm.
    h.AdvanceSeconds(0.4f);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

TEST(CobwebTest, BlowerBlowsALeafAwayAndRemovesIt) {
    engine::testing::Harness h;
    Cobwebs r(h);
    // The leaf is at y = 0, well above its own drop line, so what moves and removes it here is the
    // blower. It starts to the right of the nozzle and is pushed further right, from 0.5 to 2.0.
    engine::Ref<L3_Leaves> leaf = r.Add<L3_Leaves>("Leaf", {0.5f, 0, 0});
    r.Blower("Blower", {0, 0, 0}, false);
    h.AdvanceSeconds(0.25f);
    ASSERT_TRUE(leaf);
    EXPECT_NEAR(leaf->transform().position().x, 2.0f, 1e-4f) << "1.5 units away from the nozzle";
    h.AdvanceSeconds(0.2f);
    EXPECT_FALSE(leaf);
}

// A foam patch with its wobble on a child sprite, touched by soap nozzles.
struct Foam {
    Yard y;
    engine::GameObject& patchObject;
    L3_SoapPatch* patch = nullptr;
    LiveSoapAnimation* wobble = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    static engine::GameObject& BeginPatch(engine::Scene& s) {
        // `patchObject` is a reference and must be bound in the initializer list, and the load has
        // to begin before the object is created. This helper does both there; the constructor body
        // ends the load once the parts are in place. `y` must stay declared before `patchObject`,
        // because its scene is passed in.
        s.BeginLoad();
        return s.CreateObject("Foam");
    }
    // Made as a scene loads it: every Awake once the whole patch exists.
    explicit Foam(engine::testing::Harness& h) : y(h, "Car"), patchObject(BeginPatch(y.s)) {
        patchObject.AddComponent<engine::BoxCollider2D>().size = {1, 1};
        auto& look = y.s.CreateObject("Look", &patchObject.transform());
        // Starts at half size so that the stored base scale, 0.5, can be told apart from the full
        // size, 1, that the swell reaches.
        look.transform().SetLocalScale({0.5f, 0.5f, 1});
        sprite = &look.AddComponent<engine::SpriteRenderer>();
        wobble = &look.AddComponent<LiveSoapAnimation>();
        patch = &patchObject.AddComponent<L3_SoapPatch>();
        y.s.EndLoad();
    }

    // A nozzle that passes over the patch: from the left, through, out to the right.
    void Touch(bool rewarded) {
        // Each touch makes a new nozzle and leaves it parked at x = 3, clear of the patch, which
        // reaches only 0.5 to either side. The three frames after each move give physics time to
        // notice the contact beginning or ending.
        auto& o = y.s.CreateObject("Nozzle");
        o.transform().SetPosition({-3, 0, 0});
        o.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.2f, 0.2f};
        o.AddComponent<L3_SoapTrigger>().isRewTool = rewarded;
        y.h.StepFrames(1);
        o.transform().SetPosition({0, 0, 0});
        y.h.StepFrames(3);
        o.transform().SetPosition({3, 0, 0});
        y.h.StepFrames(3);
    }
    float scale() const { return wobble->transform().localScale().x; }
};

TEST(SoapPatchTest, NormalSoapSwellsThePatchThenWobblesItWithoutEnd) {
    engine::testing::Harness h;
    Foam f(h);
    f.Touch(false);
    EXPECT_TRUE(f.wobble->repeatLiveEffect);
    EXPECT_EQ(f.wobble->baseScale, Vector3(0.5f, 0.5f, 1)) << "the scale before the first swell";
    // The duration is only known to lie within a range, so the waits below read the value back
    // instead of assuming one.
    EXPECT_GE(f.wobble->duration, 0.3f);
    EXPECT_LE(f.wobble->duration, 0.5f);
    h.AdvanceSeconds(f.wobble->duration);
    EXPECT_NEAR(f.scale(), 1, 0.05f) << "swelled to full size";

    // The limits start out crossed, so the first sample replaces both. x and y are sampled
    // together because either may reach the extreme.
    float lo = 10, hi = 0;
    for (int i = 0; i < 600; ++i) {
        h.StepFrame();
        const Vector3 s = f.wobble->transform().localScale();
        lo = std::min({lo, s.x, s.y});
        hi = std::max({hi, s.x, s.y});
        EXPECT_FLOAT_EQ(s.z, 1);
    }
    EXPECT_GE(lo, 0.75f - 1e-5f);
    EXPECT_LE(hi, 1.25f + 1e-5f);
    // The two bounds above would also hold for a patch standing still at scale 1; this spread
    // proves that it moves.
    EXPECT_GT(hi - lo, 0.05f) << "still wobbling after five seconds";

    // A new touch restarts the swell from where the wobble was.
    f.Touch(false);
    EXPECT_TRUE(engine::tween::IsTweening(f.wobble->transform()));
    h.AdvanceSeconds(f.wobble->duration);
    EXPECT_NEAR(f.scale(), 1, 0.05f);
    EXPECT_TRUE(f.patchObject.activeSelf());
}

TEST(SoapPatchTest, RewardedSoapFadesThePatchOnceAndRemovesIt) {
    engine::testing::Harness h;
    Foam f(h);
    // The patch removes its own object, which leaves the reference in `f` dangling, so its end is
    // watched through a Ref.
    engine::Ref<engine::GameObject> patch = f.patchObject;
    // Turns the repeat flag on first, so finding it off after the rewarded touch means that the
    // fade stopped the wobble.
    f.Touch(false);   // wobbling first
    f.Touch(true);
    EXPECT_TRUE(f.patch->isFading);
    EXPECT_FALSE(f.patch->patchCollider->enabled());
    EXPECT_FALSE(f.wobble->repeatLiveEffect);
    f.patch->LiveEffect();
    EXPECT_FALSE(f.wobble->repeatLiveEffect) << "a fading patch does not wobble again";
    f.patch->FadeOut();   // a second fade changes nothing

    // The look is finished well before the object goes: after this wait alpha is 0 and the scale
    // has settled at 0.9, but the patch still exists. The next 0.25 s carries it past the 0.6 s
    // mark.
    h.AdvanceSeconds(0.36f);
    EXPECT_NEAR(f.sprite->color.a, 0, 1e-4f);
    EXPECT_NEAR(f.scale(), 0.9f, 1e-4f);
    EXPECT_TRUE(patch);
    h.AdvanceSeconds(0.25f);
    EXPECT_FALSE(patch) << "removed 0.6 s after the fade began";
}

TEST(SoapPatchTest, TriggerForgetsWhatIsNotAPatch) {
    engine::testing::Harness h;
    Foam f(h);
    auto& rock = f.y.s.CreateObject("Rock");
    rock.transform().SetPosition({0, 2, 0});
    rock.AddComponent<engine::BoxCollider2D>();
    auto& o = f.y.s.CreateObject("Nozzle");
    o.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
    o.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    auto& trigger = o.AddComponent<L3_SoapTrigger>();
    h.StepFrames(3);   // the first physics step
    EXPECT_EQ(trigger.soapPatch.get(), f.patch);
    // One jump both leaves the patch and lands on the rock, two units higher. The stored patch has
    // to be cleared and not kept from the last contact.
    o.transform().SetPosition({0, 2, 0});
    h.StepFrames(3);
    EXPECT_FALSE(trigger.soapPatch) << "the rock is no patch";
}

}  // namespace
