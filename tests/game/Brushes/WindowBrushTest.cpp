// The window's dust machine and rod brush: dragged over the glass they wipe
// its card; the machine also knocks off "algae" pickups, the rod brush works
// along the "Top" of the frame.
#include <gtest/gtest.h>

#include <vector>

#include "BrushCheck.h"
#include "BrushRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Window/Window_DustRemover.h"
#include "game/Window/Window_RodCleaner.h"

using namespace brushes;

namespace {

// Runs with and without a pickup, because completion has two conditions, the wiped card and the
// removed pickups, and the step must end at whichever is met last.
TEST(Window_DustRemoverTest, CompletesOnceWipedAndEveryPickupIsOff) {
    for (int pickups : {0, 1}) {
        SCOPED_TRACE(pickups ? "one pickup" : "no pickups");
        engine::testing::Harness h;
        Room room(h);
        rig::Card card = room.Card();
        ProcessStepUI& bar = room.Bar();
        auto& dust = room.scene.CreateObject("Dust").AddComponent<engine::SpriteRenderer>();
        ToolRig<Window_DustRemover> t(room, "Dust machine");
        Window_DustRemover& m = t.tool;
        m.cardManager = card.manager;
        m.effectOb = t.effect;
        m.renderer = dust;
        m.processUI = bar;
        m.totalAlgae = pickups;
        m._machinePlayClip = engine::AudioClip::Make("machine", 1.0f);
        // Spans x 3.0 to 3.4 while the card ends at 2, so wiping the glass does not knock the
        // pickup off by accident.
        engine::GameObject* pickup = pickups ? &room.Region("algae", {3.2f, 0, 0}, {0.4f, 0.4f}) : nullptr;
        // Where the machine jumps out to: contacts there come after completion.
        room.Region("algae", {-9, -4, 0}, {4, 10});
        std::vector<float> seen;
        m.OnProgress.Add([&](float p, int) { seen.push_back(p); });
        float reportedAtCompletion = -1;
        // Notes the last progress value known when the event fires. A result of -1 would mean that
        // completion came before any report.
        m.OnCompleteEvent.AddListener([&] { reportedAtCompletion = seen.empty() ? -1 : seen.back(); });
        MyVibrator& vibrator = *room.services.vibrator;
        auto loopPlaying = [&] { return room.services.sound->sfxLoopSource->isPlaying(); };

        t.Enter();
        EXPECT_FALSE(t.effect.activeSelf());
        t.Press();
        EXPECT_TRUE(t.effect.activeSelf());
        EXPECT_TRUE(loopPlaying());
        t.Through({{-1.4f, -1.5f, 0}}, 1);   // a hole
        EXPECT_TRUE(vibrator.isVibContinued) << "vibrates on from the drag start";
        t.Through({{-0.9f, -1.5f, 0}}, 1);   // the first line
        EXPECT_FALSE(vibrator.isVibContinued) << "a pulse per line replaces the loop";

        // Half the card, then let the bar settle.
        t.Through({{1.5f, -1.5f, 0}, {1.5f, -0.5f, 0}, {-1.5f, -0.5f, 0}}, 30);
        h.touch(0).Hold(40);
        // The bar is the mean of the wiped share and the pickup share. With no pickups the second
        // share counts as full: a card wiped to 0.5 shows (0.5 + 1) / 2 = 0.75, but 0.25 with one
        // pickup still in place.
        const float share = pickups ? 0.0f : 1.0f;
        EXPECT_NEAR(bar.fillBar->fillAmount, (m.currentProgress + share) / 2, 0.01f);
        EXPECT_NEAR(m.CalculateTotalProgress(), (m.currentProgress + share) / 2, 1e-6f);

        // Stops as soon as the step completes. With a pickup left that does not happen, so the
        // whole path is wiped.
        t.Through(Serpentine(), 30, [&] { return t.completions == 0; });
        if (pickups) {
            EXPECT_EQ(t.completions, 0) << "a pickup is left";
            EXPECT_GE(m.currentProgress, 0.98f);
            t.Through({{3.2f, 0, 0}}, 20, [&] { return t.completions == 0; });
            EXPECT_EQ(m.removeCount, 1);
            // The machine's contact gives the pickup a dynamic body so that gravity takes it; it
            // stays a trigger and hits nothing on its way down.
            auto* body = pickup->GetComponent<engine::Rigidbody2D>();
            ASSERT_TRUE(body) << "the pickup falls";
            EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Dynamic);
            EXPECT_TRUE(pickup->GetComponent<engine::BoxCollider2D>()->isTrigger);
        } else {
            // Without pickups the first value to reach 0.98 ends the step, so no further report
            // may follow it. With a pickup left, passing 0.98 ends nothing, and the check would
            // not apply.
            ExpectFirstPastThresholdLast(seen, 0.98f);
            EXPECT_GE(reportedAtCompletion, 0.98f);
        }
        EXPECT_EQ(t.completions, 1);
        EXPECT_EQ(h.log().Count("Completed"), 1);
        // The step completes at 0.98, which can leave some 81 of the 4096 pixels untouched;
        // completion has to wipe those too.
        EXPECT_EQ(card.Marked(), 64 * 64) << "the whole mask is wiped";
        EXPECT_FALSE(t.effect.activeSelf());
        EXPECT_FALSE(loopPlaying());
        // Everything is off while the finger is still down, so the completion itself does it and
        // not the release.
        EXPECT_FALSE(bar.gameObject().activeSelf());
        h.touch(0).Up();

        h.AdvanceSeconds(1.0f);
        EXPECT_FALSE(dust.gameObject().activeSelf()) << "the dust faded out";
        EXPECT_FLOAT_EQ(dust.color.a, 0.0f);
        EXPECT_FALSE(t.object.activeSelf()) << "jumped out";
        EXPECT_EQ(m.removeCount, pickups) << "contacts after completion do not count";
        if (pickup) {
            EXPECT_LT(pickup->transform().position().y, -1.0f);
            // Together with the second before it this makes 2.2 s, past the 2 s after which the
            // pickup is hidden.
            h.AdvanceSeconds(1.2f);
            EXPECT_FALSE(pickup->activeSelf()) << "hidden 2 s after the contact";
        }
    }
}

// As in the wall's rig, the declaration order is the build order: room, card, bar, t, then foam,
// which hangs below t's object. The constructor's own initialiser for t takes the place of the
// default one, so the start position given there applies.
struct RodRig {
    engine::testing::Harness& h;
    Room room{h};
    rig::Card card;
    ProcessStepUI& bar = room.Bar();
    ToolRig<Window_RodCleaner> t{room, "Rod"};
    engine::GameObject& foam = room.scene.CreateObject("Foam", &t.object.transform());
    std::vector<float> reported;

    RodRig(engine::testing::Harness& harness, int eraser, Vector3 start)
        : h(harness), card(room.Card(Mode::Erase, eraser)), t(room, "Rod", start) {
        foam.SetActive(false);
        t.tool.cardManager = card.manager;
        // The rig's effect object plays the spinning brush here, and the separate foam object is
        // the effect that appears on the top.
        t.tool._brushTr = t.effect.transform();
        t.tool.effectOb = foam;
        t.tool.processUI = bar;
        t.tool.OnProgress.Add([this](float p) { reported.push_back(p); });
        // Covers y 0 to 2 and the card's full width, so a start at y -1.5 is outside it and one at
        // 1.5 inside.
        room.Region("Top", {0, 1, 0}, {4, 2});   // the upper half of the card
    }
};

TEST(Window_RodCleanerTest, SpinsWhileDraggedAndLeavesAtNinetyEightWithoutTheBar) {
    engine::testing::Harness h;
    RodRig r(h, 20, {-1.5f, -1.5f, 0});
    Window_RodCleaner& rod = r.t.tool;
    // Switched off by hand to see the rod switch it on by itself. The object is activated directly
    // so that the delay can be watched from its first frame.
    r.t.drag.canDrag = false;
    r.t.object.SetActive(true);
    // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s carries it over.
    h.AdvanceSeconds(0.45f);
    EXPECT_FALSE(r.t.drag.canDrag);
    h.AdvanceSeconds(0.1f);
    EXPECT_TRUE(r.t.drag.canDrag) << "dragging on 0.5 s after the first frame";
    h.AdvanceSeconds(0.1f);

    r.t.Press();
    EXPECT_TRUE(rod.brushTween.IsActive()) << "spinning";
    EXPECT_TRUE(r.room.services.vibrator->isVibContinued);
    EXPECT_FALSE(r.foam.activeSelf()) << "below the top";
    r.t.Through({{-1.5f, 1.5f, 0}}, 20);
    // A few frames for the contact with the top to be noticed.
    h.touch(0).Hold(4);
    EXPECT_TRUE(r.foam.activeSelf()) << "on the top";
    EXPECT_GT(h.log().Count("Scratch"), 0);

    r.t.Through({{-1.5f, -1.5f, 0}}, 20);
    r.t.Through(Serpentine(), 30, [&] { return r.t.completions == 0; });
    ASSERT_EQ(r.t.completions, 1);
    // The rod keeps its progress to itself until the end, unlike the dust machine, which reports
    // as it goes.
    ASSERT_EQ(r.reported.size(), 1u) << "OnProgress once, at completion";
    EXPECT_GE(r.reported[0], 0.98f);
    EXPECT_FALSE(r.card.root->activeSelf()) << "the dirt vanishes";
    EXPECT_EQ(h.log().Count("Completed"), 0) << "never reports to the bar";
    EXPECT_FLOAT_EQ(r.bar.fillBar->fillAmount, 0.0f);
    EXPECT_FALSE(r.bar.gameObject().activeSelf());
    EXPECT_FALSE(rod.brushTween.IsActive()) << "the spin stops at once";
    EXPECT_FALSE(r.foam.activeSelf());
    EXPECT_FALSE(r.room.services.vibrator->isVibContinued);
    h.touch(0).Up();
    h.AdvanceSeconds(0.6f);
    EXPECT_FALSE(r.t.object.activeSelf());
}

TEST(Window_RodCleanerTest, LeavingTheTopStartsANewStroke) {
    // One physics step a frame: a contact ends on the frame after the move out.
    engine::testing::Harness h({.frameStep = 0.02f});
    RodRig r(h, 1, {-1.5f, 1.5f, 0});
    r.t.Enter();
    // World to card pixel: -2 to 2 units become 0 to 64, so (0.5, 0) is pixel (40, 32).
    auto pixel = [](Vector3 w) { return Vector2{(w.x + 2) * 16, (w.y + 2) * 16}; };
    auto marked = [&](Vector3 w) {
        const Vector2 p = pixel(w);
        return MarkedNear(r.card, static_cast<int>(p.x), static_cast<int>(p.y));
    };

    r.t.Press();
    h.touch(0).Hold(4);
    EXPECT_TRUE(r.foam.activeSelf());
    r.t.Through({{0.5f, 1.5f, 0}}, 1);
    // Leaves the top in one step. The contact still holds while this move is handled, so the line
    // is drawn all the way down through (0.5, 0).
    r.t.Through({{0.5f, -1.5f, 0}}, 1);   // a line, drawn before the contact ends
    // The contact has ended by now, so this move opens a new stroke with a single hole at (1.5,
    // -1.5). Had the old stroke gone on, a line would cross (1.0, -1.5), the point checked last.
    r.t.Through({{1.5f, -1.5f, 0}}, 1);
    EXPECT_FALSE(r.foam.activeSelf()) << "off the top";
    EXPECT_GT(marked({0.5f, 0, 0}), 0) << "the line down";
    EXPECT_GT(marked({1.5f, -1.5f, 0}), 0) << "a hole";
    EXPECT_EQ(marked({1.0f, -1.5f, 0}), 0) << "no line joins the strokes";
}

}  // namespace
