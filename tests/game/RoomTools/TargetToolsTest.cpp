// Target tools: each contact with a target runs one scripted action on it,
// counts it and gives the tool back; the last target ends the step.
#include <gtest/gtest.h>

#include "RoomRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Sofa/Sofa_Gum.h"
#include "game/Sofa/Sofa_GumScrapper.h"
#include "game/Sofa/Sofa_Hammer.h"
#include "game/Sofa/Sofa_Spring.h"
#include "game/Sofa/Sofa_SpringRemover.h"
#include "game/Wall/Algae_Wall.h"
#include "game/Wall/PaintScrapper_Wall.h"
#include "game/Wall/PaintSplash_Wall.h"
#include "game/Wall/Scrapper_Wall.h"
#include "game/Window/Window_Cobweb.h"
#include "game/Window/Window_Web.h"

namespace {

using roomrig::ExpectNear;
using roomrig::Vector3;

// Runs six tools against targets with plain colliders and follows each from contact through its
// scripted action to the count and the completion event. A test makes the tool inactive, fills its
// fields, enters it, and only then rubs targets and advances time. The tools differ in when they
// count, when they move the bar, when they can be dragged again and where they end up, and the
// waits are chosen to fall between those moments. This position is the start position given to
// each tool, and four of the six are seen to return to it.
constexpr Vector3 kRest{0, -4, 0};

// The bar is built by a member initializer, which runs after the base class has set up the scene
// it needs.
struct ToolRoom : roomrig::Room {
    ProcessStepUI& bar = Bar();
    int completed = 0;

    explicit ToolRoom(engine::testing::Harness& h, const char* name) : Room(h, name) {}

    // Built inactive: the caller sets its fields, then Enter()s it.
    template <class T>
    T& MakeTool(const char* name) {
        auto& o = Obj(name, {0, -6, 0});
        o.SetActive(false);
        // The tool carries the body and the trigger; the targets have only a solid collider. With
        // a 0.5 box against a one-unit box, contact begins when the centres are about 0.75 apart
        // or less on both axes.
        o.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        o.AddComponent<DragController>().isRotateAnim = false;
        T& tool = o.AddComponent<T>();
        tool.processUI = bar;
        tool.startPosition = kRest;
        tool.endPosition = {-12, -4, 0};
        tool.OnCompleteEvent.AddListener([this] { ++completed; });
        return tool;
    }
    void Enter(Tool& t) {
        // Activation comes after the fields are set, and the wait lets the jump end; a finger put
        // down earlier would meet a tool still in motion.
        t.gameObject().SetActive(true);
        h.AdvanceSeconds(0.55f);   // the entry jump
    }

    // A solid collider tagged `tag`, one unit wide.
    engine::GameObject& Target(const char* name, const char* tag, Vector3 at) {
        auto& o = Obj(name, at);
        o.tag = tag;
        o.AddComponent<engine::BoxCollider2D>();
        return o;
    }

    // The finger takes the tool from where it is onto `to`, stays a few
    // physics steps, and lifts.
    void Rub(Tool& t, Vector3 to) {
        // Reads the present position, as a tool may rest somewhere other than kRest after its last
        // target.
        h.touch(0).Down(px(t.transform().position()));
        h.touch(0).MoveTo(px(to), 8);
        h.touch(0).Hold(6);
        h.touch(0).Up();
    }
    float fill() const { return Fill(bar); }
};

// ------------------------------------------------------------ gum scraper

TEST(GumScrapperTest, ScrapesOnlyListedGumsCountsEachAndLeavesCarryingThemAll) {
    // Three listed gums and one that is not: the stray has the same tag and component, so only its
    // absence from allGums can keep it from being scraped.
    engine::testing::Harness h;
    ToolRoom room(h, "Sofa");
    auto& scraper = room.MakeTool<Sofa_GumScrapper>("Scraper");
    scraper.removeClip = roomrig::Clip("scrape");
    const Vector3 spots[3] = {{-3, 1, 0}, {0, 2, 0}, {3, 1, 0}};
    Sofa_Gum* gums[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto& o = room.Target("Gum", "Stain", spots[i]);
        auto& gum = o.AddComponent<Sofa_Gum>();
        gum._renderer = &o.AddComponent<engine::SpriteRenderer>();
        gum.startPoint = room.Obj("From", spots[i] + Vector3{-0.5f, 0, 0}, &o).transform();
        gum.endPoint = room.Obj("To", spots[i] + Vector3{0.5f, 0, 0}, &o).transform();
        scraper.allGums.push_back(gum);
        gums[i] = &gum;
    }
    auto& stray = room.Target("Stray gum", "Stain", {-3, -2, 0}).AddComponent<Sofa_Gum>();
    room.Enter(scraper);

    room.Rub(scraper, {-3, -2, 0});
    EXPECT_FALSE(scraper.isBusy) << "an unlisted gum is ignored";
    h.AdvanceSeconds(0.5f);
    ExpectNear(scraper.transform().position(), kRest);
    EXPECT_EQ(stray.transform().parent(), nullptr);

    const float expected[3] = {1.0f / 3, 2.0f / 3, 1.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        room.Rub(scraper, spots[i]);
        // On contact the tool is busy and locked at once, but the count moves only when the scrape
        // ends, which the 0.85 s wait covers.
        EXPECT_TRUE(scraper.isBusy);
        EXPECT_FALSE(scraper._dragController->canDrag);
        EXPECT_EQ(scraper.removedCount, i) << "counted at the end of the scrape";
        h.AdvanceSeconds(0.85f);
        EXPECT_EQ(scraper.removedCount, i + 1);
        EXPECT_EQ(gums[i]->_renderer->sortingOrder, 20);
        EXPECT_EQ(gums[i]->transform().parent(), &scraper.transform()) << "stuck to the blade";
        // The third gum completes the step and the tool leaves instead of returning, so the checks
        // at rest apply only to the first two.
        if (i < 2) {
            h.AdvanceSeconds(0.5f);
            EXPECT_NEAR(room.fill(), expected[i], 1e-4f);
            ExpectNear(scraper.transform().position(), kRest);
            EXPECT_FALSE(scraper.isBusy);
            EXPECT_TRUE(scraper._dragController->canDrag);
        }
    }
    EXPECT_EQ(room.completed, 1);
    EXPECT_EQ(h.log().Count("Here"), 3);
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_EQ(h.audio().Count("scrape"), 3);
    h.AdvanceSeconds(0.55f);
    EXPECT_FALSE(scraper.gameObject().activeSelf());
    for (Sofa_Gum* g : gums) EXPECT_EQ(g->transform().parent(), &scraper.transform());
}

// ----------------------------------------------------------- spring puller

TEST(SpringRemoverTest, CountsOnContactMovesTheBarAfterThePullAndNeverGoesBack) {
    // With two springs each pull is worth half the bar. The count goes up on contact, the bar only
    // after the spring is out, so a change to either moment shows here.
    engine::testing::Harness h;
    ToolRoom room(h, "Sofa");
    auto& puller = room.MakeTool<Sofa_SpringRemover>("Puller");
    auto& anim = puller.gameObject().AddComponent<engine::Animator>();
    anim.SetEnabled(false);
    puller._animator = anim;
    const Vector3 spots[2] = {{-3, 1, 0}, {3, 1, 0}};
    Sofa_Spring* springs[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& o = room.Obj("Spring", spots[i]);
        room.Target("Coil", "Spring", spots[i]).transform().SetParent(&o.transform());   // found through the parent
        auto& s = o.AddComponent<Sofa_Spring>();
        s.animatorController = roomrig::Controller({"Pull"});
        // Grip and Out have no parent, so they stay put while the spring itself moves out.
        s.StartPoint = room.Obj("Grip", spots[i] + Vector3{0, -0.5f, 0}).transform();
        s.endPoint = room.Obj("Out", spots[i] + Vector3{0, 3, 0}).transform();
        s._audioClip = roomrig::Clip("spring");
        s.AnimationTime = 0.5f;
        auto& highlight = room.Obj("Highlight", spots[i]).AddComponent<engine::Animator>();
        highlight.runtimeAnimatorController = roomrig::Controller({"Idle"}, {"Fade"});
        highlight.SetBool("Fade", true);
        s.highlightAnimator = highlight;
        puller.springs.push_back(s);
        springs[i] = &s;
    }
    room.Enter(puller);

    // A release in empty space leaves the puller where it is.
    room.Rub(puller, {0, -1, 0});
    h.AdvanceSeconds(0.5f);
    // Let go about 3 units from kRest, so a return would bring the distance near 0. The next rub
    // starts from this spot.
    EXPECT_GT(Vector3::Distance(puller.transform().position(), kRest), 2.0f);
    EXPECT_FALSE(puller.isBusy);

    room.Rub(puller, spots[0]);
    EXPECT_EQ(puller.springCount, 1) << "counted on contact";
    EXPECT_FALSE(springs[0]->highlightAnimator->GetBool("Fade"));
    h.AdvanceSeconds(0.4f);
    EXPECT_TRUE(anim.enabled());
    EXPECT_EQ(anim.runtimeAnimatorController, springs[0]->animatorController);
    EXPECT_EQ(room.fill(), 0.0f) << "the bar waits for the pull-out";
    // About 1.2 s after the finger lifts, the spring is 3 units up and hidden, the animator is off
    // again, and the puller stands at the grip, half a unit below where the spring was.
    h.AdvanceSeconds(0.8f);
    EXPECT_NEAR(room.fill(), 0.5f, 1e-4f);
    ExpectNear(springs[0]->transform().position(), spots[0] + Vector3{0, 3, 0});
    EXPECT_FALSE(springs[0]->gameObject().activeSelf());
    EXPECT_FALSE(anim.enabled());
    EXPECT_FALSE(puller.isBusy);
    ExpectNear(puller.transform().position(), spots[0] + Vector3{0, -0.5f, 0});

    Vector3 atCompletion;
    // The position is stored inside the callback because time runs on after completion and the
    // tool may have moved by the time of the check.
    puller.OnCompleteEvent.AddListener([&] { atCompletion = puller.transform().position(); });
    room.Rub(puller, spots[1]);
    h.AdvanceSeconds(1.3f);
    EXPECT_EQ(room.completed, 1);
    ExpectNear(atCompletion, spots[1] + Vector3{0, -0.5f, 0});
    EXPECT_EQ(h.log().Count("Completed"), 1);
    EXPECT_EQ(h.audio().Count("spring"), 2);
}

// ------------------------------------------------------------------ hammer

TEST(SofaHammerTest, OneHitEndsTheStepAfterItsAnimationWithoutTouchingTheBar) {
    // No total is set here: a single contact leads to completion, and the bar stays at 0 with no
    // Completed line in the log.
    engine::testing::Harness h;
    ToolRoom room(h, "Sofa");
    auto& hammer = room.MakeTool<Sofa_Hammer>("Hammer");
    auto& anim = hammer.gameObject().AddComponent<engine::Animator>();
    // Idle comes first and is the default state, so reaching the other one shows that the hit
    // started it.
    anim.runtimeAnimatorController = roomrig::Controller({"Idle", "sofa_brokenPartFix"});
    hammer.animator = anim;
    hammer.hitAudClip = roomrig::Clip("hit");
    // Half a unit above the part, so a hammer that only stayed under the finger would fail the
    // position check.
    hammer.startPoint = room.Obj("Strike", {2, 1.5f, 0}).transform();
    room.Target("Broken part", "BrokenPart", {2, 1, 0});
    room.Enter(hammer);
    EXPECT_FALSE(anim.enabled());

    room.Rub(hammer, {2, 1, 0});
    EXPECT_TRUE(hammer.isBusy);
    h.AdvanceSeconds(0.35f);
    ExpectNear(hammer.transform().position(), {2, 1.5f, 0});
    EXPECT_TRUE(anim.enabled());
    EXPECT_EQ(anim.currentStateName(), "sofa_brokenPartFix");
    EXPECT_EQ(h.audio().Count("hit", engine::AudioCallKind::PlayOneShot), 1);
    h.AdvanceSeconds(0.8f);
    EXPECT_EQ(room.completed, 0);
    h.AdvanceSeconds(0.3f);
    EXPECT_EQ(room.completed, 1);
    EXPECT_FALSE(anim.enabled());
    EXPECT_FALSE(hammer.isBusy);
    EXPECT_EQ(room.fill(), 0.0f);
    EXPECT_FALSE(h.log().Contains("Completed"));
}

// --------------------------------------------------------------- web brush

TEST(CobwebBrushTest, DraggableOnceTheCleanEndsButNoSecondWebBeforeTheReturn) {
    // Being draggable and being ready are two separate states here: canDrag comes back when the
    // clean ends, while isBusy holds until the brush is at rest and keeps a further web from
    // counting.
    engine::testing::Harness h;
    ToolRoom room(h, "Window");
    auto& brush = room.MakeTool<Window_Cobweb>("Brush");
    brush.moveTime = 0.0f;   // trails the finger exactly
    auto& anim = room.Obj("Bristles", kRest, &brush.gameObject()).AddComponent<engine::Animator>();
    anim.runtimeAnimatorController = roomrig::Controller({"Idle", "Clean"}, {"isScraping"});
    brush._cobWebAnimator = anim;
    brush.totalWeb = 2;
    const Vector3 spots[2] = {{-3, 1, 0}, {3, 1, 0}};
    Window_Web* webs[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& o = room.Target("Web", "web", spots[i]);
        auto& w = o.AddComponent<Window_Web>();
        w.animationTime = 0.5f;
        w._particlesOb = room.Obj("Dust", spots[i], &o);
        w._particlesOb->SetActive(false);
        webs[i] = &w;
    }
    room.Enter(brush);

    room.Rub(brush, spots[0]);
    EXPECT_EQ(brush.cobedWeb, 1);
    h.AdvanceSeconds(0.2f);
    EXPECT_EQ(anim.currentStateName(), "Clean");
    EXPECT_TRUE(webs[0]->_particlesOb->activeSelf());
    EXPECT_EQ(h.log().Count("Count"), 1);
    EXPECT_FALSE(brush._dragController->canDrag);
    // 0.7 s after the lift, past the 0.5 s clean but before the brush is back at rest.
    h.AdvanceSeconds(0.5f);
    EXPECT_TRUE(brush._dragController->canDrag) << "free to drag once the clean has run";
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(webs[0]->transform().parent(), &brush.transform());
    EXPECT_TRUE(brush.isBusy);

    // Over the second web before and during the return, lifting mid-return.
    h.touch(0).Down(room.px(brush.transform().position()));
    h.touch(0).MoveTo(room.px(spots[1]), 8);
    // Long enough to sit over the second web while the brush is still busy; the count of 1 shows
    // that this contact is turned down.
    h.touch(0).Hold(40);
    EXPECT_EQ(brush.cobedWeb, 1);
    h.touch(0).Up();
    EXPECT_EQ(brush.cobedWeb, 1);
    h.AdvanceSeconds(0.5f);
    ExpectNear(brush.transform().position(), kRest);
    EXPECT_FALSE(brush.isBusy) << "the unlock survives a release during the return";
    EXPECT_NEAR(room.fill(), 0.5f, 1e-4f);

    room.Rub(brush, spots[1]);
    EXPECT_EQ(brush.cobedWeb, 2);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(room.completed, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
}

// ------------------------------------------------------------ wall scraper

TEST(WallScrapperTest, TheBarMovesOnContactAndThePatchFadesAwayAfterTheScrape) {
    // The order is the reverse of the spring puller's: the bar starts moving at contact and the
    // patch goes last, after the scrape.
    engine::testing::Harness h;
    ToolRoom room(h, "Wall");
    auto& scraper = room.MakeTool<Scrapper_Wall>("Scraper");
    // Neither this renderer nor the animator below is assigned to the scraper, so the checks after
    // Enter show that it finds both among its children.
    auto& picture = room.Obj("Blade", kRest, &scraper.gameObject()).AddComponent<engine::SpriteRenderer>();
    auto& anim = room.Obj("Arm", kRest, &scraper.gameObject()).AddComponent<engine::Animator>();
    anim.SetEnabled(false);
    scraper.totalAlgae = 2;
    const Vector3 spots[2] = {{-3, 1, 0}, {3, 1, 0}};
    Algae_Wall* patches[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& o = room.Target("Algae", "Stain2", spots[i]);
        auto& a = o.AddComponent<Algae_Wall>();
        a._renderer = &o.AddComponent<engine::SpriteRenderer>();
        a.animatorController = roomrig::Controller({"Scrape"});
        a._audioClip = roomrig::Clip("algae");
        a.AnimationTime = 0.6f;
        patches[i] = &a;
    }
    room.Enter(scraper);
    EXPECT_EQ(scraper._renderer.get(), &picture);
    EXPECT_EQ(scraper._animator.get(), &anim);

    room.Rub(scraper, spots[0]);
    EXPECT_EQ(scraper.AlgaeScrapped, 1);
    EXPECT_GT(room.fill(), 0.0f) << "the bar moves on contact";
    EXPECT_FALSE(anim.enabled()) << "before the scrape animation";
    // The bar has now reached 1 of 2, and the tool sits on the patch with its picture off and the
    // arm's animator on; the pair swaps back once the scrape ends.
    h.AdvanceSeconds(0.3f);
    EXPECT_NEAR(room.fill(), 0.5f, 1e-4f);
    ExpectNear(scraper.transform().position(), spots[0]);
    EXPECT_TRUE(anim.enabled());
    EXPECT_EQ(anim.runtimeAnimatorController, patches[0]->animatorController);
    EXPECT_FALSE(picture.enabled());
    EXPECT_EQ(h.audio().Count("algae", engine::AudioCallKind::PlayOneShot), 1);
    h.AdvanceSeconds(0.65f);
    EXPECT_TRUE(picture.enabled());
    EXPECT_FALSE(anim.enabled());
    h.AdvanceSeconds(0.4f);
    EXPECT_FALSE(patches[0]->gameObject().activeSelf());
    ExpectNear(scraper.transform().position(), kRest);
    EXPECT_FALSE(scraper.isBusy);

    room.Rub(scraper, spots[1]);
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(room.completed, 1);
    EXPECT_EQ(h.log().Count("Completed"), 1);
}

// ------------------------------------------------------------- paint scraper

TEST(PaintScrapperTest, StaysDraggableWhileWorkingAndIgnoresASecondSplashUntilBackAtRest) {
    // This tool is guarded by isWorking and not by a lock on dragging, so the finger can carry it
    // over another splash in the middle of a scrape.
    engine::testing::Harness h;
    ToolRoom room(h, "Wall");
    auto& scraper = room.MakeTool<PaintScrapper_Wall>("Paint scraper");
    auto& anim = scraper.gameObject().AddComponent<engine::Animator>();
    anim.SetEnabled(false);
    scraper._audioClip = roomrig::Clip("paint");
    scraper.totalPlaster = 2;
    const Vector3 spots[2] = {{-3, 1, 0}, {3, 1, 0}};
    PaintSplash_Wall* splashes[2] = {};
    engine::GameObject* masks[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& o = room.Target("Splash", "Stain", spots[i]);
        auto& s = o.AddComponent<PaintSplash_Wall>();
        s._collider = o.GetComponent<engine::Collider2D>();
        s.animatorController = roomrig::Controller({"Scrape"});
        s.AnimationTime = 1.0f;
        masks[i] = &room.Obj("Mask", spots[i]);
        s.mask = masks[i]->transform();
        splashes[i] = &s;
    }
    // A Ref turns false once its object is gone, which the raw pointer in `masks` cannot show.
    engine::Ref<engine::GameObject> firstMask = masks[0];
    room.Enter(scraper);

    // Rub would lift the finger between the splashes; here it must stay down from the first to the
    // second.
    h.touch(0).Down(room.px(kRest));
    h.touch(0).MoveTo(room.px(spots[0]), 8);
    h.touch(0).Hold(4);
    EXPECT_TRUE(scraper.isWorking);
    EXPECT_TRUE(anim.enabled());
    EXPECT_TRUE(scraper._dragController->canDrag);
    h.touch(0).MoveTo(room.px(spots[1]), 10);
    h.touch(0).Hold(4);
    ExpectNear(scraper.transform().position(), spots[1], 0.05f);
    EXPECT_EQ(scraper.plasted, 1) << "the second splash waits";
    h.touch(0).Up();

    // The scrape began at contact, so this wait and the frames of the second drag together outlast
    // its 1.0 s animation.
    h.AdvanceSeconds(0.9f);
    EXPECT_FALSE(firstMask) << "the first mask is gone once its scrape has run";
    // Unlike the wall patches, the splash stays active and loses only its collider, which is
    // enough to keep it from being touched again.
    EXPECT_FALSE(splashes[0]->_collider->enabled());
    EXPECT_TRUE(splashes[0]->gameObject().activeSelf());
    EXPECT_FALSE(anim.enabled());
    EXPECT_TRUE(scraper.isWorking) << "until it is back at rest";
    h.AdvanceSeconds(0.5f);
    ExpectNear(scraper.transform().position(), kRest);
    EXPECT_FALSE(scraper.isWorking);

    room.Rub(scraper, spots[1]);
    EXPECT_EQ(scraper.plasted, 2);
    h.AdvanceSeconds(1.1f);
    EXPECT_EQ(room.completed, 1);
    EXPECT_FALSE(h.log().Contains("Completed")) << "this step never calls the bar";
    // One sound for each counted splash; the contact made while working stayed silent.
    EXPECT_EQ(h.audio().Count("paint", engine::AudioCallKind::PlayOneShot), 2);
}

}  // namespace
