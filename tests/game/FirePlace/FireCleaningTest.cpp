// The fireplace's cleaning steps played with scripted touches: the cobweb,
// the dust patch, the fungus spots and the cockroaches.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "FireRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "game/Core/OutlineIndicator.h"
#include "game/FirePlace/BugKillerWork.h"
#include "game/FirePlace/CockroachAnim.h"
#include "game/FirePlace/DustRemoverWork.h"
#include "game/FirePlace/FireScrapperWork.h"
#include "game/FirePlace/WebRemoverWork.h"

using fire::Vector2;
using fire::Vector3;

namespace {

// Drops z before measuring, so objects lying at different depths still compare by where they
// appear on screen. For example, (0, 0, 5) and (3, 4, 0) are 5 apart.
float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

engine::ParticleSystem& Effect(fire::Room& room, const char* name, Vector3 at) {
    auto& fx = room.Anchor(name, at).gameObject().AddComponent<engine::ParticleSystem>();
    // With automatic start off, a later isPlaying() or isPaused() check reports what the step or
    // the test did to the effect, not what its creation did.
    fx.playOnAwake = false;
    return fx;
}

// ------------------------------------------------------------------ web ----

struct WebCase {
    int pieces;
    float lastBar;   // what the bar shows before it completes
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of WebCase;
// a failing case then prints its piece count.
void PrintTo(const WebCase& c, std::ostream* os) { *os << c.pieces << " pieces"; }

class WebRemoverTest : public ::testing::TestWithParam<WebCase> {};

// Runs the whole step for each WebCase: set-up, entry, a drag into reach, the automatic work, then
// the exit. The order matters, because each block of checks relies on the state the block before
// it left behind.
TEST_P(WebRemoverTest, BouncesScattersThePiecesAndCarriesTheWebOut) {
    engine::testing::Harness h;
    fire::Room room(h);
    ProcessStepUI& bar = room.Bar();
    engine::GameObject& pad = room.Pad("Web step");
    auto& step = pad.AddComponent<WebRemoverWork>();
    engine::Transform& duster = room.Anchor("Duster", {-3, -3, 0});
    step.Duster = duster;
    step.PosIn = room.Anchor("In", {-2, -2, 0});
    step.PosOut = room.Anchor("Out", {5, -4, 0});
    engine::SpriteRenderer& web = room.Sprite("Web", {2, 2, 0});
    step.Dirt_Sp = web;
    // Both fields refer to the same object: Dirt_Sp is its sprite and Dirt its transform.
    step.Dirt = web.transform();
    engine::ParticleSystem& dust = Effect(room, "Dust", {2, 1, 0});
    step.dustFX = dust;
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < GetParam().pieces; ++i) {
        // Each piece starts on the web's own point as its child. Pointers are kept apart from
        // step.AllBones so the test can check afterwards where every piece landed.
        pieces.push_back(&room.Anchor("Piece", {2, 2, 0}, &web.transform()));
        step.AllBones.push_back(*pieces.back());
    }
    step.WebSound = fire::Room::Clip("web");
    step.processUI = bar;
    fire::Raised done;
    done.Listen(step.OnComp);
    pad.SetActive(true);

    h.StepFrame();
    EXPECT_EQ(WebRemoverWork::_instance.get(), &step);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    // Checked after a single frame, while the fade has barely begun; a second later the same value
    // must have reached 1.
    EXPECT_LT(web.color.a, 0.1f) << "the web fades in";
    h.AdvanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(web.color.a, 1.0f);
    EXPECT_EQ(duster.position(), (Vector3{-2, -2, 0}));

    // Out of reach the dust effect pauses; in reach the work starts at once.
    dust.Play();
    room.Press({-2, -2, 0});
    room.MoveTo({0, 0, 0});
    EXPECT_TRUE(dust.isPaused());
    EXPECT_FALSE(step.isCleaning);
    float startAt = -1;
    // Approaches in twentieths of the way, one frame each, and stops at the first frame that finds
    // isCleaning set. This pins startAt to within a frame, which the duration check below needs.
    // The twentieth move would put the finger on the web itself.
    for (int i = 1; i <= 20 && startAt < 0; ++i) {
        room.MoveTo(Vector3{0, 0, 0} + Vector3{2, 2, 0} * (i / 20.0f), 1);
        if (step.isCleaning) startAt = engine::Time::time();
    }
    // startAt stays at -1 if the work never began, and nothing after this point would mean
    // anything then, so the test stops here.
    ASSERT_GE(startAt, 0);
    // The approach ended on the frame the work began, so the duster must still be within
    // cleanDistance of the web, wherever on the path that happened.
    EXPECT_LE(Flat(duster.position(), web.transform().position()), step.cleanDistance);
    EXPECT_EQ(web.sortingOrder, 51);
    EXPECT_EQ(h.audio().Count("web"), 1);
    EXPECT_TRUE(room.fx.vibrator->isVibContinued) << "success pulses repeat through the work";
    EXPECT_EQ(room.fx.vibrator->curVibType, VibrationType::vibType::success);

    // The work owns the duster: the finger moves it no more.
    room.MoveTo({-3, 3, 0});
    room.Lift();
    float lastFill = -1;
    // The fill is read before each frame is stepped, so lastFill ends up as the last value before
    // completion, when the bar is hidden. The limit of 240 frames keeps a step that never
    // completes from hanging the test.
    for (int i = 0; i < 240 && !step.isCompleted; ++i) {
        lastFill = bar.fillBar->fillAmount;
        h.StepFrame();
    }
    ASSERT_TRUE(step.isCompleted);
    const int n = GetParam().pieces;
    // Two stages of 0.25 s, one flight of boneFlyTime, and one boneFlyDelay per piece. With no
    // pieces the delay term is zero, but the flight time still counts.
    const float expected = 0.25f + 0.25f + step.boneFlyTime + step.boneFlyDelay * n;
    EXPECT_NEAR(engine::Time::time() - startAt, expected, 5 * h.frameStep());
    EXPECT_NEAR(lastFill, GetParam().lastBar, 1e-4f);
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "reported complete";
    // Every piece must come to rest 0.5 from the dust effect's point, in whatever direction it
    // flew.
    for (engine::Transform* p : pieces) EXPECT_NEAR(Flat(p->position(), dust.transform().position()), 0.5f, 0.01f);
    // From here on the web is a child of the duster, so it follows without being moved itself.
    EXPECT_EQ(web.transform().parent(), &duster);
    EXPECT_FALSE(room.fx.vibrator->isVibContinued);
    EXPECT_TRUE(h.log().Contains("✅ Web removed completely!"));
    EXPECT_EQ(done.count, 0) << "raised when the duster is out";

    // Done: the step ignores the pointer.
    const Vector3 carried = web.transform().position() - duster.position();
    room.Press({0, 0, 0});
    room.MoveTo({2, 2, 0});
    room.Lift();
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(duster.position(), (Vector3{5, -4, 0}));
    // The offset was measured before the exit. With the duster now at (5, -4), the web must lie at
    // that point plus the same offset, which shows that it travelled along.
    EXPECT_LT(Flat(web.transform().position(), duster.position() + carried), 1e-4f) << "carried out";
}

// Zero pieces covers an empty AllBones, which must still complete, though with a lower last fill.
// The generator names the cases 0Pieces and 3Pieces; GoogleTest needs these names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Pieces, WebRemoverTest, ::testing::Values(WebCase{0, 0.3f}, WebCase{3, 0.7f}),
                         [](const auto& info) { return std::to_string(info.param.pieces) + "Pieces"; });

// ----------------------------------------------------------------- dust ----

TEST(DustRemoverTest, FadesOnlyWhileInReachAndLeavesOnceClean) {
    // The harness is declared before the room that takes it, so it is destroyed after the room.
    engine::testing::Harness h;
    fire::Room room(h);
    engine::GameObject& pad = room.Pad("Dust step", {2, 2, 0});
    auto& step = pad.AddComponent<DustRemoverWork>();
    engine::Transform& duster = room.Anchor("Duster", {-3, -3, 0});
    step.duster = duster;
    step.posIn = room.Anchor("In", {-2, -2, 0});
    step.posOut = room.Anchor("Out", {5, -4, 0});
    engine::SpriteRenderer& dust = room.Sprite("Dust", {2, 2, 0});
    step.dirtSprite = dust;
    engine::ParticleSystem& fx = Effect(room, "Puff", {2, 2, 0});
    step.cleanFX = fx;
    fire::Raised done;
    done.Listen(step.OnCompletelyCleaned);
    pad.SetActive(true);
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(duster.position(), (Vector3{-2, -2, 0}));

    // Time with the duster on the patch, counted frame by frame.
    float contact = 0;
    // Measures from the pad, which shares the point (2, 2) with the dust sprite, and takes
    // cleanDistance from the step, so a retuned reach does not break the count.
    auto inReach = [&] { return Flat(duster.position(), pad.transform().position()) <= step.cleanDistance; };
    // Holds the finger for one frame at a time and adds that frame to contact only if the duster
    // is in reach afterwards. It stops on completion, so later frames do not inflate the total.
    // Frames spent inside MoveTo are not counted.
    auto frames = [&](int count) {
        for (int i = 0; i < count && !step.isCompleted; ++i) {
            h.touch(0).Hold(1);
            if (inReach()) contact += h.frameStep();
        }
    };
    room.Press({-2, -2, 0});
    room.MoveTo({2, 2, 0}, 6);
    frames(120);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_LT(dust.color.a, 0.6f);

    // Leaving the patch pauses the fading.
    room.MoveTo({-2, 2, 0}, 6);
    h.touch(0).Hold(30);
    EXPECT_FALSE(fx.isPlaying());
    // Taken after 30 frames away from the patch; 30 more frames must leave the opacity exactly
    // where it was.
    const float paused = dust.color.a;
    h.touch(0).Hold(30);
    EXPECT_FLOAT_EQ(dust.color.a, paused);

    room.MoveTo({2, 2, 0}, 6);
    frames(240);
    ASSERT_TRUE(step.isCompleted);
    // The sum covers both visits, so it proves that the fade resumes where it paused. Had it
    // restarted, the first visit's time would come on top of a full fade. The tolerance leaves
    // room for frames in reach during the moves.
    EXPECT_NEAR(contact, 1.9f, 0.06f);
    EXPECT_FALSE(dust.enabled());
    EXPECT_FALSE(fx.isPlaying());

    // The duster leaves with the finger still down; later moves change nothing.
    room.MoveTo({0, 0, 0}, 30);
    EXPECT_EQ(done.count, 0);
    h.touch(0).Hold(40);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(duster.position(), (Vector3{5, -4, 0}));
    room.Lift();
    // Presses on the patch again after the end: the duster must stay out and the event must not be
    // raised a second time.
    room.Press({2, 2, 0});
    room.MoveTo({0, 0, 0});
    room.Lift();
    EXPECT_EQ(duster.position(), (Vector3{5, -4, 0}));
    EXPECT_EQ(done.count, 1);
}

// --------------------------------------------------------------- fungus ----

std::shared_ptr<engine::AnimatorController> OutlineController() {
    // The smallest controller the outline needs here: one state, and the Bool parameter "Fade"
    // that the test reads back through GetBool.
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({.name = "Idle"});
    c->parameters.push_back({.name = "Fade", .type = engine::AnimatorControllerParameterType::Bool});
    return c;
}

TEST(FireScrapperTest, ScrapesOneSpotPerPressAndLeavesAfterTheLast) {
    engine::testing::Harness h;
    fire::Room room(h);
    ProcessStepUI& bar = room.Bar();
    engine::GameObject& pad = room.Pad("Fungus step");
    auto& step = pad.AddComponent<FireScrapperWork>();
    engine::Transform& scraper = room.Anchor("Scraper", {-3, -3, 0});
    step.scrapper = scraper;
    step.posIn = room.Anchor("In", {-2, -2, 0});
    step.posOut = room.Anchor("Out", {5, -4, 0});
    step.processUI = bar;
    step.scrapperSound = fire::Room::Clip("scrape");
    engine::GameObject& hint = room.scene.CreateObject("Hint");
    hint.SetActive(false);
    step.dragHint = hint;
    // a and b lie within reach of one point; a comes first in the list.
    engine::SpriteRenderer& a = room.Sprite("A", {0, 2, 0});
    engine::SpriteRenderer& b = room.Sprite("B", {0.3f, 2, 0});
    engine::SpriteRenderer& c = room.Sprite("C", {-2, 1, 0});
    // A child of spot a, kept by reference so its drop can be measured. The second child only
    // makes the spot hold more than one piece.
    engine::Transform& piece = room.Anchor("Piece", {0.1f, 2.1f, 0}, &a.transform());
    room.Anchor("Piece", {-0.1f, 1.9f, 0}, &a.transform());
    auto& outlineAnim = a.gameObject().AddComponent<engine::Animator>();
    outlineAnim.runtimeAnimatorController = OutlineController();
    a.gameObject().AddComponent<OutlineIndicator>()._animator = outlineAnim;
    step.fungusList = {a, b, c};
    fire::Raised done;
    done.Listen(step.OnComp);
    pad.SetActive(true);

    h.AdvanceSeconds(0.7f);
    // The total must stay apart from the list, which shrinks as spots are taken: after the first
    // spot two entries remain, yet the bar shows one third.
    EXPECT_EQ(step.totalFungus, 3);
    EXPECT_EQ(scraper.position(), (Vector3{-2, -2, 0}));
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(outlineAnim.GetBool("Fade")) << "spots with an outline show it";

    // One drag event in reach of a and b: only a, the first listed, is taken.
    room.Press({-2, -2, 0});
    EXPECT_FALSE(hint.activeSelf());
    // The point is 0.2 from a and only 0.1 from b, so taking a shows that list order decides, not
    // distance. The move lasts one frame, so it gives one chance to take a spot.
    room.MoveTo({0.2f, 2, 0}, 1);
    ASSERT_TRUE(step.isScraping);
    EXPECT_FALSE(step.isDragging) << "the next spot needs a new press";
    EXPECT_EQ(step.fungusList.size(), 2u);
    // The taken spot has left the list, so b moved up to index 0. Code that keeps an index into
    // fungusList across a scrape would point at the wrong spot.
    EXPECT_EQ(step.fungusList[0].get(), &b);
    EXPECT_EQ(a.sortingOrder, 51);
    EXPECT_EQ(h.audio().Count("scrape"), 1);
    // Stored in local space, so that moving spot a along with the scraper does not show up as a
    // drop of the piece.
    const float pieceY = piece.localPosition().y;

    // The routine owns the scraper; the held finger scrapes nothing more.
    room.MoveTo({0.3f, 2, 0}, 10);
    h.AdvanceSeconds(0.35f);
    EXPECT_NEAR(scraper.position().y, 2 - 0.8f, 1e-4f) << "under the spot";
    // The finger stays down throughout, so the routine has to finish without waiting for a
    // release.
    for (int i = 0; i < 120 && step.isScraping; ++i) h.touch(0).Hold(1);
    ASSERT_FALSE(step.isScraping);
    EXPECT_EQ(step.cleanedCount, 1);
    EXPECT_NEAR(piece.localPosition().y, pieceY - 0.2f, 1e-4f) << "the pieces drop";
    EXPECT_EQ(a.transform().parent(), &scraper) << "carried off";
    EXPECT_EQ(room.fx.vibrator->curVibType, VibrationType::vibType::success);
    EXPECT_NEAR(bar.fillBar->fillAmount, 1.0f / 3.0f, 1e-4f);
    room.Lift();
    h.AdvanceSeconds(0.35f);
    EXPECT_EQ(scraper.position(), (Vector3{-2, -2, 0})) << "back in after a spot";

    // A fast sweep to the right tilts the scraper, never beyond swingAmount;
    // lifting the finger turns it back.
    room.Press({-2, -2, 0});
    room.MoveTo({-1, -2, 0}, 2);
    // eulerAngles may give a small right tilt as nearly a full turn. DeltaAngle makes it signed,
    // so 350 degrees reads as -10 and can be compared with swingAmount.
    const float tilt = engine::Mathf::DeltaAngle(0, scraper.eulerAngles().z);
    EXPECT_LT(tilt, 0.0f);
    EXPECT_GE(tilt, -step.swingAmount - 1e-3f);
    room.Lift();
    h.AdvanceSeconds(0.35f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, scraper.eulerAngles().z), 0.0f, 1e-3f);

    // Scrapes one spot from start to end: press where the scraper is now, drag over the spot,
    // lift, then step until the routine ends. The release comes before the wait, so the routine
    // must carry on without a finger. Waiting for isCompleted as well lets the last spot end the
    // loop.
    auto scrape = [&](Vector3 at) {
        const Vector3 from = scraper.position();
        room.Press(from);
        room.MoveTo(at, 8);
        room.Lift();
        for (int i = 0; i < 240 && step.isScraping && !step.isCompleted; ++i) h.StepFrame();
    };
    scrape(b.transform().position());
    EXPECT_NEAR(bar.fillBar->fillAmount, 2.0f / 3.0f, 1e-4f);
    // Lets the scraper get back in before the next call reads its position as the starting point
    // of the press.
    h.AdvanceSeconds(0.35f);
    scrape(c.transform().position());
    ASSERT_TRUE(step.isCompleted);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_EQ(done.count, 0);
    h.AdvanceSeconds(0.2f + 0.6f + 0.05f);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(scraper.position(), (Vector3{5, -4, 0}));
    EXPECT_EQ(c.transform().parent(), &scraper);
}

// ---------------------------------------------------------- cockroaches ----

struct Bug {
    // These pointers do not own anything; the objects belong to the scene. The body is a child of
    // the object holding the CockroachAnim, so the body can be hidden while the component's object
    // stays active.
    CockroachAnim* anim = nullptr;
    engine::Transform* body = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

// Builds the bug on an inactive object and activates it only when all fields are set, so the
// component does not start half wired. The body starts on the first point, or at the origin if
// there are none. The waypoints are not its children, so they stay put while it walks.
Bug MakeBug(fire::Room& room, std::vector<Vector3> points, bool hori = false) {
    engine::GameObject& o = room.scene.CreateObject("Cockroach");
    o.SetActive(false);
    Bug b;
    b.anim = &o.AddComponent<CockroachAnim>();
    b.sprite = &room.Sprite("Body", points.empty() ? Vector3{} : points[0], 1.0f, &o.transform());
    b.body = &b.sprite->transform();
    b.anim->Bug = *b.body;
    b.anim->Bug_Sp = *b.sprite;
    b.anim->Hori = hori;
    for (Vector3 p : points) b.anim->AllPoints.push_back(room.Anchor("Point", p));
    o.SetActive(true);
    return b;
}

TEST(BugKillerTest, OneSweepKillsEveryBugInReachAndTheStepEndsHalfASecondLater) {
    engine::testing::Harness h;
    fire::Room room(h);
    engine::GameObject& pad = room.Pad("Bug step");
    auto& step = pad.AddComponent<BugKillerWork>();
    engine::Transform& can = room.Anchor("Spray", {-3, -3, 0});
    step.Spray = can;
    step.PosIn = room.Anchor("In", {-2, -2, 0});
    step.PosOut = room.Anchor("Out", {5, -4, 0});
    engine::ParticleSystem& mist = Effect(room, "Mist", {0, 0, 0});
    step.SprayParticle = mist;
    // Makes moveSpeed times the frame time equal 1: a frame of 0.02 s, for example, gives a speed
    // of 50.
    step.moveSpeed = 1.0f / h.frameStep();   // the can keeps up with the finger
    // Bugs a and b pace between x 2 and 2.4, half a unit above and below y 2. The sweep to (2.2,
    // 2) therefore passes within about 0.54 of both, wherever they are on their legs. The far bug
    // is over 5 units away.
    Bug a = MakeBug(room, {{2, 2.5f, 0}, {2.4f, 2.5f, 0}});
    Bug b = MakeBug(room, {{2, 1.5f, 0}, {2.4f, 1.5f, 0}});
    Bug far = MakeBug(room, {{-3, 3, 0}, {-3.4f, 3, 0}});
    step.AllBugs = {*a.anim, *b.anim, *far.anim};
    fire::Raised done;
    done.Listen(step.OnComp);
    pad.SetActive(true);
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(BugKillerWork::_instance.get(), &step);
    EXPECT_EQ(can.position(), (Vector3{-2, -2, 0}));

    room.Press({-2, -2, 0});
    EXPECT_TRUE(mist.isPlaying()) << "sprays while pressed";
    room.MoveTo({2.2f, 2, 0}, 1);
    EXPECT_TRUE(a.anim->Stopped);
    EXPECT_TRUE(b.anim->Stopped);
    EXPECT_FALSE(far.anim->Stopped);
    EXPECT_EQ(step.killedCount, 2);

    // The dying bug turns over and flattens, then fades and is hidden.
    h.AdvanceSeconds(0.45f);
    // A half turn may come out as +180 or -180, so only its size is compared.
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(0, a.body->eulerAngles().z)), 180.0f, 25.0f);
    EXPECT_NEAR(a.body->localScale().y, 0.3f, 1e-3f);
    EXPECT_TRUE(a.body->gameObject().activeSelf());
    h.AdvanceSeconds(0.65f);
    EXPECT_FALSE(a.body->gameObject().activeSelf());
    EXPECT_LT(a.sprite->color.a, 0.01f);

    // The last kill ends the step 0.5 s later, with the finger still down.
    room.MoveTo(far.body->position(), 1);
    ASSERT_TRUE(far.anim->Stopped);
    const float lastKill = engine::Time::time();
    EXPECT_TRUE(step.isCompleted);
    EXPECT_FALSE(mist.isPlaying());
    // The cast rounds the number of frames down; the two extra frames make sure the half second
    // has fully passed.
    h.touch(0).Hold(static_cast<int>(0.5f / h.frameStep()) + 2);
    EXPECT_EQ(done.count, 1);
    EXPECT_NEAR(done.at - lastKill, 0.5f, 2 * h.frameStep());
    EXPECT_TRUE(h.log().Contains("✅ All bugs eliminated!"));
    room.Lift();
    h.AdvanceSeconds(0.7f);
    EXPECT_EQ(can.position(), (Vector3{5, -4, 0}));
    EXPECT_EQ(done.count, 1);
}

struct RouteCase {
    const char* name;
    bool hori;
    std::vector<Vector3> points;
    std::vector<int> arrivals;   // points reached, in order; the bug starts on point 0
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class CockroachRouteTest : public ::testing::TestWithParam<RouteCase> {};

// Records each waypoint as the bug reaches it and compares the whole sequence, so a skipped, extra
// or swapped point fails the test. The frame limit ends the loop for a bug that stops walking.
TEST_P(CockroachRouteTest, WalksItsWaypointsInOrderFacingItsWay) {
    const RouteCase& rc = GetParam();
    engine::testing::Harness h;
    fire::Room room(h);
    Bug bug = MakeBug(room, rc.points, rc.hori);
    bug.anim->moveSpeed = 2.0f;
    bug.anim->pauseBetweenPoints = 0.1f;
    std::vector<int> seen;
    for (int frame = 0; frame < 2400 && seen.size() < rc.arrivals.size(); ++frame) {
        h.StepFrame();
        for (int i = 0; i < static_cast<int>(rc.points.size()); ++i) {
            // A point counts only when the bug stands on it, not when it passes nearby. Skipping
            // the point recorded last keeps the pause there from being counted again on every
            // frame.
            if (Flat(bug.body->position(), rc.points[i]) > 1e-4f || (!seen.empty() && seen.back() == i)) continue;
            if (!seen.empty() && !rc.hori) {
                // Walking mode turns the bug toward its leg.
                const Vector3 d = rc.points[i] - rc.points[seen.back()];
                // The sprite's front is its up axis, hence the 90 degrees taken off: a leg along
                // +x gives 0 - 90 = -90, and one along +y gives 90 - 90 = 0.
                const float heading = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
                EXPECT_NEAR(engine::Mathf::DeltaAngle(bug.body->eulerAngles().z, heading), 0.0f, 2.0f);
            }
            if (rc.hori) {
                // The sprite is flipped toward the last point.
                EXPECT_EQ(bug.body->localScale().y < 0, i != 0);
            }
            seen.push_back(i);
        }
    }
    EXPECT_EQ(seen, rc.arrivals);
}

// FourPoints turns round at its last point, 3 then 2, and does not jump back to 0. Hori goes
// between the two ends only; its middle point lies off the straight line, so a visit there would
// show up in the sequence.
INSTANTIATE_TEST_SUITE_P(
    Routes, CockroachRouteTest,
    ::testing::Values(RouteCase{"TwoPoints", false, {{0, 0, 0}, {1, 0, 0}}, {0, 1, 0, 1, 0}},
                      RouteCase{"FourPoints", false, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                {0, 1, 2, 3, 2, 1, 0, 1}},
                      RouteCase{"Hori", true, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {2, 0, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CockroachAnimTest, IncompleteSetUpWarnsAndStandsStillButCanStillDie) {
    engine::testing::Harness h;
    fire::Room room(h);
    Bug bug = MakeBug(room, {{1, 1, 0}});
    h.AdvanceSeconds(1.0f);
    // A full second of frames must log the warning once, not once per frame.
    EXPECT_EQ(h.log().Count("[CockroachAnim] Missing setup!"), 1);
    EXPECT_EQ(bug.body->position(), (Vector3{1, 1, 0}));
    bug.anim->DeadBug();
    // The second call must change nothing: the bug still ends stopped and hidden after the same
    // 1.1 s.
    bug.anim->DeadBug();
    h.AdvanceSeconds(1.1f);
    EXPECT_TRUE(bug.anim->Stopped);
    EXPECT_FALSE(bug.body->gameObject().activeSelf());
}

}  // namespace
