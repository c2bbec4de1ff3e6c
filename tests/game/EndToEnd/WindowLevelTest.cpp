// The window item played as shipped: the scene file from the content
// folder, every step with scripted touches through the real tools, in the
// order the scene wires them, then a finished look and back to the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/EndToEnd/ItemSceneRig.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ScratchCard/EraseProgress.h"
#include "game/Core/ScratchCard/ScratchCardManager.h"
#include "game/GameCore/ItemData.h"
#include "game/GameCore/LevelData.h"
#include "game/GameCore/LevelManager.h"
#include "game/UI/FinalButton.h"
#include "game/Window/LevelController_Glass.h"
#include "game/Window/LevelController_Window.h"
#include "game/Window/Scene3_Insects.h"
#include "game/Window/WindowCobManager.h"
#include "game/Window/Window_Cobweb.h"
#include "game/Window/Window_Cut.h"
#include "game/Window/Window_DragCurtain.h"
#include "game/Window/Window_DragFrame.h"
#include "game/Window/Window_DragGlasses.h"
#include "game/Window/Window_DustRemover.h"
#include "game/Window/Window_FramHammer.h"
#include "game/Window/Window_Frame.h"
#include "game/Window/Window_Glass.h"
#include "game/Window/Window_Hammer.h"
#include "game/Window/Window_InsectSpray.h"
#include "game/Window/Window_RodCleaner.h"
#include "game/Window/Window_Web.h"
#include "tests/game/GameCore/FeedbackServices.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using itemscene::Active;

// Plays the window scene through nine linked steps with one simulated finger, and separately
// checks how those steps are wired. The helpers split a gesture into press, slide and hold, so a
// test can keep the finger down across several moves and must lift it itself, except in Strike.
// Steps have to be played in scene order, because each one switches on the next. ExpectHandedOver
// closes each step and keeps the running count of logged completions, so leaving out a call would
// upset the later ones.
struct WindowLevel : itemscene::ItemTest {
    FeedbackServices services;
    // Raised only by ExpectHandedOver, and only for steps with a bar. The log is compared for
    // equality, so an extra completion line fails as surely as a missing one.
    int completed = 0;   // "Completed" lines the bars have logged so far

    // As the boot scene leaves things (the feedback services), the room, then the item scene.
    void SetUp() override {
        // The services are made before the room and the item scene are entered, so they already
        // exist when anything there starts up.
        services = BuildFeedbackServices(h.NewScene("Boot"));
        rig.EnterFromRoom("Level2_Room", "Window");
    }

    template <class T>
    T& One() {
        // The tests use this to reach steps that are still switched off, so the search has to
        // include inactive objects.
        std::vector<T*> all = All<T>();
        // Throws because googletest's fatal assertions need a function returning void and this one
        // returns a reference. Zero matches and several are both refused, so a test can't quietly
        // work on the wrong component.
        if (all.size() != 1) throw std::runtime_error("expected one component of the kind, found " + std::to_string(all.size()));
        return *all[0];
    }
    // Frames until `done` holds, at most `frames`; -1 when it never does.
    int StepUntil(const std::function<bool()>& done, int frames) {
        // The condition is tested before each frame and once more after the last. If it already
        // holds the result is 0 and no frame runs; with a limit of 10, turning true on the tenth
        // frame gives 10. Callers therefore test for at least 0.
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            h.StepFrame();
        }
        return done() ? frames : -1;
    }
    void HoldUntil(const std::function<bool()>& done, int frames) {
        // Leaves the finger down and doesn't say whether the condition was met, so the caller must
        // both check and lift.
        for (int i = 0; i < frames && !done(); ++i) h.touch(0).Hold(1);
    }
    void Press(Vector3 at) { h.touch(0).Down(px(at)); }
    void Slide(Vector3 to, int frames) { h.touch(0).MoveTo(px(to), frames); }

    // Drags a hammer from its rest so that its head (its collider) meets
    // `target`, and lets go once it is busy with what it hit.
    void Strike(Tool& hammer, Vector3 target) {
        // The collider's offset serves as the grip: with a head at (0.2, 0.5) and a target at (1,
        // 2) the finger stops at (0.8, 1.5). It is used as a plain distance in the scene, with no
        // scale or rotation applied.
        const Vector2 head = hammer.GetComponent<engine::BoxCollider2D>()->offset;
        Press(hammer.transform().position());
        Slide(target - Vector3{head.x, head.y, 0}, 30);
        HoldUntil([&] { return hammer.isBusy; }, 30);
        // The finger lifts whether or not anything was hit, which is why callers assert isBusy
        // right afterwards.
        h.touch(0).Up();
    }
    // Back and forth over a card's picture, rows `rowStep` apart, while `go`.
    void Scrub(const engine::Bounds& b, float rowStep, int framesPerRow, const std::function<bool()>& go) {
        // Runs 0.05 past both sides so the strokes reach the picture's edges. The finger must
        // already be down on the tool, and it stays down on return.
        const float left = b.min().x - 0.05f, right = b.max().x + 0.05f;
        Slide({left, b.max().y - 0.1f, 0}, 30);
        h.touch(0).Hold(10);
        // At most three passes, so a card that never finishes can't hang the test. The condition
        // is read between rows, so a row already begun is completed.
        for (int pass = 0; pass < 3 && go(); ++pass) {
            bool toRight = true;
            // The bound lets y overshoot the bottom once, and the clamp turns that into a last row
            // 0.1 above the edge. For a picture from 0 to 2.2 with rows 0.85 apart, y runs 2.1,
            // 1.25, 0.4, -0.45 and the rows are 2.1, 1.25, 0.4 and 0.1.
            for (float y = b.max().y - 0.1f; y > b.min().y - rowStep + 0.2f && go(); y -= rowStep) {
                const float row = std::max(y, b.min().y + 0.1f);
                Slide({toRight ? left : right, row, 0}, 10);
                Slide({toRight ? right : left, row, 0}, framesPerRow);
                h.touch(0).Hold(10);
                // Alternating direction starts each row on the side where the last one ended, so
                // the 10-frame slide only has to change height.
                toRight = !toRight;
            }
        }
    }
    // A step is over when its bar has reported and hidden itself and the
    // next step is showing.
    void ExpectHandedOver(const char* bar, const char* next) {
        if (bar) {
            EXPECT_FALSE(Get(bar).activeSelf()) << bar;
            // Raises the expected count first: 1 after the boards, 4 after the dust, still 4 after
            // the rod brush, then 5 after the panes.
            EXPECT_EQ(h.log().Count("Completed"), ++completed) << bar;
        } else {
            EXPECT_EQ(h.log().Count("Completed"), completed) << "a step without a bar reports nothing";
        }
        EXPECT_TRUE(Get(next).activeSelf()) << next << " is shown next";
    }
};

// Each step's completion list and the step it shows; only the first is on
// at the start.
TEST_F(WindowLevel, TheSceneLoadsCleanWithEveryStepWiredToTheNext) {
    // Lets the scripts' first frames run, so that anything they log is in the counts below.
    h.StepFrames(10);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();

    struct Link {
        const char* step;
        const engine::CallbackList* list;
        const char* next;
    };
    // Each row's next is the following row's step, and the last leads to the looks. The lists are
    // held by address, pointing into the live components.
    const std::vector<Link> chain = {
        {"Board Hammer", &One<Window_FramHammer>().OnCompleteEvent, "Web Brush"},
        {"Web Brush", &One<Window_Cobweb>().OnCompleteEvent, "Bug Spray"},
        {"Bug Spray", &One<Window_InsectSpray>().OnCompleteEvent, "Dust Machine"},
        {"Dust Machine", &One<Window_DustRemover>().OnCompleteEvent, "Rod Brush"},
        {"Rod Brush", &One<Window_RodCleaner>().OnCompleteEvent, "Glass Hammer"},
        {"Glass Hammer", &One<Window_Hammer>().OnCompleteEvent, "Frame Parts"},
        {"Frame Parts", &One<LevelController_Window>().onComplete, "New Panes"},
        {"New Panes", &One<LevelController_Glass>().onComplete, "Curtains"},
        {"Curtains", &One<WindowCobManager>().OnComplete, "Final Looks"},
    };
    for (const Link& l : chain) {
        SCOPED_TRACE(l.step);
        // The address comparison is true for the first row alone, so this expects the board hammer
        // on and the other steps off.
        EXPECT_EQ(Get(l.step).activeSelf(), l.list == chain[0].list);
        // Exactly one call, so the step shows its successor and nothing else is hooked on; it also
        // makes index 0 valid below.
        ASSERT_EQ(l.list->persistent().size(), 1u);
        const auto& call = l.list->persistent()[0];
        EXPECT_EQ(call.target.get(), &Get(l.next));
        EXPECT_EQ(call.method, "SetActive");
        EXPECT_EQ(call.argText, "true");
    }
    EXPECT_FALSE(Get("Final Looks").activeSelf());

    // What each step works on, and the totals its completion counts to.
    Window_FramHammer& boards = One<Window_FramHammer>();
    EXPECT_EQ(boards.totalPoints, 3);
    for (auto& board : boards.targetPoints) {
        // The play-through aims at the board's first child, so a board without its nail would
        // leave nothing to strike.
        ASSERT_TRUE(board && board->childCount() == 1);
        engine::Transform& nail = *board->GetChild(0);
        EXPECT_EQ(nail.gameObject().tag, "hitPoint");
        EXPECT_EQ(nail.childCount(), 1) << "the swing anchor";
    }
    EXPECT_EQ(One<Window_Cobweb>().totalWeb, static_cast<int>(All<Window_Web>().size()));
    Window_InsectSpray& spray = One<Window_InsectSpray>();
    // This total is a float, unlike the other steps' integer counts, hence the cast.
    EXPECT_EQ(spray.totalInsects, static_cast<float>(All<Scene3_Insects>().size()));
    EXPECT_EQ(spray.insectsArr.size(), All<Scene3_Insects>().size());
    for (Scene3_Insects* bug : All<Scene3_Insects>()) EXPECT_GE(bug->points.size(), 2u);
    Window_DustRemover& dust = One<Window_DustRemover>();
    int pickups = 0;
    // Adds 1 for each object with the tag; pickups are known by tag alone, not by a component.
    for (auto& o : engine::SceneManager::GetActiveScene().objects()) pickups += o->tag == "algae";
    EXPECT_EQ(dust.totalAlgae, pickups);
    EXPECT_TRUE(dust.cardManager && dust.cardManager->Card && dust.effectOb && dust.renderer);
    Window_RodCleaner& rod = One<Window_RodCleaner>();
    EXPECT_TRUE(rod.cardManager && rod.cardManager->Card && rod._brushTr);
    Window_Hammer& mallet = One<Window_Hammer>();
    EXPECT_EQ(mallet.totalGlass, static_cast<int>(All<Window_Glass>().size()));
    EXPECT_EQ(mallet.window_Glass.size(), All<Window_Glass>().size());
    for (Window_Glass* pane : All<Window_Glass>()) {
        EXPECT_GE(pane->points.size(), 2u);
        EXPECT_TRUE(pane->brokenGlass && pane->fixedGlass && pane->particleOb);
        EXPECT_EQ(pane->gameObject().tag, "glass");
    }
    const LevelController_Window& frames = One<LevelController_Window>();
    EXPECT_EQ(frames.allFrames.size(), All<Window_DragFrame>().size());
    for (auto& f : frames.allFrames) EXPECT_TRUE(f && f->targetPos);
    const LevelController_Glass& glass = One<LevelController_Glass>();
    EXPECT_EQ(glass.window_DragGlasses.size(), All<Window_DragGlasses>().size());
    for (auto& g : glass.window_DragGlasses) EXPECT_TRUE(g && g->targetPos);
    EXPECT_EQ(One<WindowCobManager>().totalCob, static_cast<int>(All<Window_DragCurtain>().size()));
    for (Window_DragCurtain* c : All<Window_DragCurtain>()) EXPECT_TRUE(c->targetPos && c->cobManager);

    // A bar of its own for every step but the rod brush, which reports to none.
    std::set<ProcessStepUI*> bars = {boards.processUI.get(), One<Window_Cobweb>().processUI.get(), spray.processUI.get(),
                                     dust.processUI.get(), mallet.processUI.get(), frames.processUI.get(),
                                     glass.processUI.get(), One<WindowCobManager>().processUI.get()};
    // Sharing a bar would shrink the set and an unset one would add a null entry, so eight entries
    // without null prove eight separate bars.
    EXPECT_EQ(bars.size(), 8u);
    EXPECT_FALSE(bars.count(nullptr));
    // Matches the null bar name given to ExpectHandedOver after the rod step.
    EXPECT_FALSE(rod.processUI);

    std::set<int> looks;
    for (FinalButton* b : All<FinalButton>()) {
        EXPECT_EQ(b->id, "window");
        EXPECT_EQ(b->backTo, "Level2_Room");
        EXPECT_FALSE(b->isAdsOption);
        looks.insert(b->index);
    }
    EXPECT_EQ(looks, (std::set<int>{1, 2}));
}

TEST_F(WindowLevel, EveryStepInTurnThenALookAndBackToTheRoom) {
    // Knock the boards off.
    Window_FramHammer& hammer = One<Window_FramHammer>();
    // A copy, because the hammer's own list empties as boards are cleared, and the boards are
    // needed again after the step to see that they went.
    const std::vector<engine::Ref<engine::Transform>> boards = hammer.targetPoints;
    h.AdvanceSeconds(0.6f);
    // Always aims at the front of the shrinking list. Three boards need three turns; the guard of
    // 6 ends the loop if one is never cleared, and the count below then fails.
    for (int guard = 0; !hammer.targetPoints.empty() && guard < 6; ++guard) {
        Strike(hammer, hammer.targetPoints.front()->GetChild(0)->position());
        ASSERT_TRUE(hammer.isBusy) << "a board is struck";
        ASSERT_GE(StepUntil([&] { return !hammer.isBusy; }, 400), 0);
        h.AdvanceSeconds(0.5f);
    }
    EXPECT_EQ(hammer.clearedPoints, 3);
    ExpectHandedOver("barBoards", "Web Brush");
    // The step completes while the boards may still be falling, so they get extra time before
    // being checked.
    h.AdvanceSeconds(2.0f);
    for (auto& board : boards) EXPECT_FALSE(board->gameObject().activeSelf()) << "the boards fell and went";

    // Brush the cobwebs off; the brush carries them away.
    Window_Cobweb& brush = One<Window_Cobweb>();
    h.AdvanceSeconds(0.6f);
    for (int guard = 0; brush.cobedWeb < brush.totalWeb && guard < 6; ++guard) {
        Window_Web* web = nullptr;
        // A brushed web becomes a child of the brush, so any other parent marks one still to do.
        // The last such web found is taken.
        for (Window_Web* w : All<Window_Web>())
            if (w->transform().parent() != &brush.transform()) web = w;
        ASSERT_TRUE(web);
        Press(brush.transform().position());
        Slide(web->transform().position(), 40);
        HoldUntil([&] { return brush.isBusy; }, 120);
        ASSERT_TRUE(brush.isBusy) << "a web is brushed";
        h.touch(0).Up();
        // Finishing the last web also ends the brush's active state, so the wait accepts either
        // sign. The glass hammer's wait below does the same.
        ASSERT_GE(StepUntil([&] { return !brush.isBusy || !brush.isActive; }, 400), 0);
    }
    ExpectHandedOver("barWebs", "Bug Spray");
    for (Window_Web* w : All<Window_Web>()) EXPECT_EQ(w->transform().parent(), &brush.transform());

    // Spray each bug until it drops; the spray follows the finger on it.
    Window_InsectSpray& spray = One<Window_InsectSpray>();
    h.AdvanceSeconds(0.6f);
    for (auto& ref : spray.insectsArr) {
        Scene3_Insects& bug = *ref;
        // The bug's collider serves as its sign of life. If the spray is let go with the bug still
        // alive, up to two more attempts follow from wherever the spray rests by then.
        for (int attempt = 0; attempt < 3 && bug._collider->enabled(); ++attempt) {
            Press(spray.transform().position());
            // The bug's position is read anew for every one-frame slide, because it wanders
            // between its points and a single target would soon be stale.
            for (int f = 0; f < 480 && bug._collider->enabled(); ++f) Slide(bug.transform().position(), 1);
            h.touch(0).Up();
            h.AdvanceSeconds(0.5f);
        }
        EXPECT_FALSE(bug._collider->enabled()) << "killed";
    }
    EXPECT_EQ(spray.killedInsect, 3);
    ExpectHandedOver("barBugs", "Dust Machine");
    h.AdvanceSeconds(1.0f);
    for (Scene3_Insects* bug : All<Scene3_Insects>()) EXPECT_FALSE(bug->gameObject().activeSelf()) << "faded out";

    // Wipe the dust, knocking the dirt off the sill on the way.
    Window_DustRemover& machine = One<Window_DustRemover>();
    h.AdvanceSeconds(0.6f);
    Press(machine.transform().position());
    // Rows 0.85 apart, 60 frames each, ending once the machine reports itself done. The press
    // before and the lift after belong to the caller.
    Scrub(machine.renderer->bounds(), 0.85f, 60, [&] { return machine.isActive; });
    h.touch(0).Up();
    EXPECT_FALSE(machine.isActive) << "progress " << machine.currentProgress << ", pickups " << machine.removeCount;
    EXPECT_GE(machine.removeCount, 3) << "a falling clump touched again counts again";
    ExpectHandedOver("barDust", "Rod Brush");

    // Run the rod brush along the top of the frame.
    Window_RodCleaner& rod = One<Window_RodCleaner>();
    engine::GameObject& grime = rod.cardManager->gameObject();
    // The bounds are taken now, while the grime is still showing, and used for all the strokes.
    const engine::Bounds strip = grime.GetComponentInChildren<engine::SpriteRenderer>()->bounds();
    h.AdvanceSeconds(0.7f);
    Press(rod.transform().position());
    Slide({strip.min().x, strip.center.y, 0}, 40);
    h.touch(0).Hold(20);
    // Along the top edge, the bottom edge and the middle: the brush is
    // smaller than the strip is tall.
    const float heights[] = {0.15f, -0.15f, 0.0f, 0.1f, -0.1f, 0.0f};
    // Even passes run to the right and odd ones to the left, each ending 0.1 beyond the strip, at
    // the height listed for that pass relative to the centre. Up to six are allowed, stopping once
    // the brush is done.
    for (int pass = 0; pass < 6 && rod.isActive; ++pass) {
        Slide({pass % 2 ? strip.min().x - 0.1f : strip.max().x + 0.1f, strip.center.y + heights[pass], 0}, 120);
        h.touch(0).Hold(20);
    }
    // Noted before the lift so that the failure message tells where the brush was while working,
    // not where it went after release.
    const Vector3 rodAt = rod.transform().position();
    h.touch(0).Up();
    EXPECT_FALSE(rod.isActive) << "progress " << rod.cardManager->Progress->GetProgress() << " with the brush at "
                               << rodAt.x << ", " << rodAt.y;
    EXPECT_FALSE(grime.activeSelf()) << "the grime is gone";
    ExpectHandedOver(nullptr, "Glass Hammer");

    // Break out the cracked panes.
    Window_Hammer& mallet = One<Window_Hammer>();
    h.AdvanceSeconds(0.6f);
    // Panes can be struck in any order, so each turn looks for one not yet cleared. The guard of 8
    // bounds the retries.
    for (int guard = 0; mallet.clearedGlass < mallet.totalGlass && guard < 8; ++guard) {
        Window_Glass* pane = nullptr;
        for (Window_Glass* p : All<Window_Glass>())
            if (!p->isGlassCleared) pane = p;
        ASSERT_TRUE(pane);
        Strike(mallet, pane->transform().position());
        ASSERT_TRUE(mallet.isBusy) << "a pane is struck";
        ASSERT_GE(StepUntil([&] { return !mallet.isBusy || !mallet.isActive; }, 400), 0);
    }
    for (Window_Glass* p : All<Window_Glass>()) {
        EXPECT_TRUE(p->isGlassCleared);
        EXPECT_FALSE(p->brokenGlass->activeSelf());
    }
    ExpectHandedOver("barPanes", "Frame Parts");

    // Nail in the cross, one part at a time.
    h.StepFrame();
    for (auto& part : One<LevelController_Window>().allFrames) {
        Window_DragFrame& piece = *part;
        const Vector3 slot = piece.targetPos->transform().position();
        Press(piece.transform().position());
        Slide(slot, 40);
        // Waits for the part itself to come within 0.3 of its slot instead of assuming it keeps up
        // with the finger; letting go too early could miss the slot.
        HoldUntil([&] { return Vector3::Distance(piece.transform().position(), slot) < 0.3f; }, 240);
        h.touch(0).Up();
        ASSERT_TRUE(piece.isPlaced);
        h.AdvanceSeconds(1.0f);
        EXPECT_TRUE(piece.targetPos->_renderer->enabled()) << "the part shows in its place";
    }
    EXPECT_TRUE(h.log().Contains("✅ All window frames completed!"));
    ExpectHandedOver("barFrames", "New Panes");

    // Set the new panes.
    h.StepFrame();
    for (auto& ref : One<LevelController_Glass>().window_DragGlasses) {
        Window_DragGlasses& piece = *ref;
        Press(piece.transform().position());
        Slide(piece.targetPos->position(), 40);
        h.touch(0).Hold(3);
        h.touch(0).Up();
        ASSERT_TRUE(piece.isPlaced);
        // Taken before the wait, so the check below doesn't depend on what the piece's own
        // reference holds once it has been placed.
        engine::Ref<engine::Transform> pane = piece.targetPos;
        h.AdvanceSeconds(0.7f);
        EXPECT_TRUE(pane->gameObject().activeSelf()) << "the new pane is in";
    }
    ExpectHandedOver("barGlass", "Curtains");

    // Hang the curtains.
    h.StepFrame();
    for (Window_DragCurtain* curtain : All<Window_DragCurtain>()) {
        Press(curtain->transform().position());
        Slide(curtain->targetPos->transform().position(), 40);
        h.touch(0).Hold(3);
        h.touch(0).Up();
        ASSERT_TRUE(curtain->isPlaced);
        h.AdvanceSeconds(1.2f);
        // The curtain in place is shown by its renderer, as with the frame parts, while a new pane
        // is shown by switching its object on.
        EXPECT_TRUE(curtain->targetPos->_renderer->enabled());
    }
    ExpectHandedOver("barCurtains", "Final Looks");

    // The second look: wooden frame, red curtains.
    h.touch(0).Tap(UiCentre(Get("look2")));
    // Loading the room may take a few frames, up to 10 here; the log is printed if it never
    // becomes active.
    ASSERT_GE(StepUntil([] { return Active() == "Level2_Room"; }, 10), 0) << h.log().Dump();
    EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_window"), 1);
    // Holds the index of the tapped look, while the key above only marks the item as done.
    EXPECT_EQ(engine::Prefs::GetInt("Item_window"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelComplete_Level2_Room"), 0) << "the fireplace and the sofa are still to do";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
