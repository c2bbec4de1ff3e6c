// The sofa's item scene as shipped: gum scraped off, springs pulled, the
// broken rail knocked back, the mould soaped and scrubbed away and the rips
// sewn, each with scripted touches; then a finished look and back to the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/EndToEnd/ItemSceneRig.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameCore/ItemData.h"
#include "game/GameCore/LevelData.h"
#include "game/GameCore/LevelManager.h"
#include "game/Process/ProcessStepUI.h"
#include "game/Sofa/CutSofaManager.h"
#include "game/Sofa/Sofa_Algae.h"
#include "game/Sofa/Sofa_AlgaeBrush.h"
#include "game/Sofa/Sofa_Cut.h"
#include "game/Sofa/Sofa_Gum.h"
#include "game/Sofa/Sofa_GumScrapper.h"
#include "game/Sofa/Sofa_Hammer.h"
#include "game/Sofa/Sofa_Sponge.h"
#include "game/Sofa/Sofa_Spring.h"
#include "game/Sofa/Sofa_SpringRemover.h"
#include "game/Sofa/Sofa_SwingMatchine.h"
#include "game/UI/FinalButton.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using itemscene::Active;

// Plays the sofa scene with one simulated finger and reads the real components' public fields to
// judge the outcome. Two tests share the fixture: one inspects the freshly loaded scene for
// references, counts and tags, the other plays the steps in order. Order matters there, because a
// tool stays switched off until the step before it completes. Carry does the pick-up-and-reach
// gesture for the scraper, puller and hammer, while the sponge, brush and seams get strokes of
// their own. Explicit waits give entries and animations time to run before the next gesture or
// check.
struct SofaLevel : itemscene::ItemTest {

    // Runs again before each test on a newly built fixture, so the play-through starts from a
    // freshly entered scene whatever the other test did.
    void SetUp() override { rig.EnterFromRoom("Level2_Room", "Sofa"); }

    // The name must belong to an object carrying a ProcessStepUI, since the component is used
    // without a null check. The tests compare the result with targets done over targets in total,
    // so 1/3 after the first of three gums.
    float Fill(const char* bar) { return Get(bar).GetComponent<ProcessStepUI>()->fillBar->fillAmount; }

    // Picks the tool up where it rests and carries it until its point
    // (`grip` from its origin) is at `goal` or `stop` holds; the finger lifts.
    void Carry(engine::Component& tool, Vector3 grip, Vector3 goal, const std::function<bool()>& stop) {
        // Read once before the touch: the tool moves during the drag, and the interpolation needs
        // a fixed start.
        const Vector3 from = tool.transform().position();
        h.touch(0).Down(px(from));
        // The finger travels for 40 moves, then i / 40 is capped at 1 and it rests on the goal for
        // up to 20 more, leaving time for the contact to be noticed. Subtracting the grip puts the
        // tool's point, not its origin, on the goal: for goal (1, 2) and grip (0, 0.45) the finger
        // ends at (1, 1.55).
        for (int i = 1; i <= 60 && !stop(); ++i) h.touch(0).MoveTo(px(Vector3::Lerp(from, goal - grip, std::min(1.0f, i / 40.0f))));
        // Lifts even if stop never held, so callers have to assert for themselves that the tool
        // took hold.
        h.touch(0).Up();
    }
};

TEST_F(SofaLevel, TheSceneLoadsCleanWithEveryStepWired) {
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0) << h.log().Dump();

    // Only the first tool is out; each later one waits for its turn.
    EXPECT_TRUE(Get("Gum Scraper").activeSelf());
    for (const char* later : {"Spring Puller", "Hammer", "Sponge", "Scrub Brush", "Seam Step", "Final Looks"})
        EXPECT_FALSE(Get(later).activeSelf()) << later;

    auto& scraper = Get<Sofa_GumScrapper>("Gum Scraper");
    ASSERT_EQ(scraper.allGums.size(), 3u);
    for (auto& gum : scraper.allGums) {
        // A fatal check, because the next lines dereference the reference; the springs and cuts
        // below are guarded the same way.
        ASSERT_TRUE(gum);
        EXPECT_TRUE(gum->startPoint && gum->endPoint);
        EXPECT_EQ(gum->gameObject().tag, "Stain");
    }
    auto& puller = Get<Sofa_SpringRemover>("Spring Puller");
    ASSERT_EQ(puller.springs.size(), 2u);
    for (auto& spring : puller.springs) {
        ASSERT_TRUE(spring);
        EXPECT_TRUE(spring->StartPoint && spring->endPoint && spring->animatorController);
        EXPECT_GT(spring->AnimationTime, 0.0f);
        EXPECT_EQ(spring->gameObject().tag, "Spring");
    }
    EXPECT_TRUE(Get<Sofa_Hammer>("Hammer").startPoint);
    EXPECT_EQ(Get("Broken Rail").tag, "BrokenPart");

    // The sponge counts every spot and the brush lists every one.
    std::vector<Sofa_Algae*> spots;
    // Gathered from the scene itself, not from the brush's list, so a spot that the list or the
    // sponge's total leaves out shows up as a mismatch.
    for (auto& o : engine::SceneManager::GetActiveScene().objects())
        if (auto* a = o->GetComponent<Sofa_Algae>()) spots.push_back(a);
    ASSERT_EQ(spots.size(), 3u);
    // The sponge holds a plain number where the brush holds references, so adding a spot to the
    // scene means updating both.
    EXPECT_EQ(Get<Sofa_Sponge>("Sponge").totalAlgae, 3);
    auto& brush = Get<Sofa_AlgaeBrush>("Scrub Brush");
    ASSERT_EQ(brush.allAlgaes.size(), spots.size());
    for (Sofa_Algae* a : spots) {
        EXPECT_TRUE(a->_collider && a->bubbles) << a->gameObject().name;
        // The foam has to start hidden, because the play-through takes its active state as the
        // sign that a spot is soaped or still unscrubbed.
        EXPECT_FALSE(a->bubbles->gameObject().activeSelf());
        // With the sizes already equal, finding each spot exactly once proves the list has no
        // duplicate and no stranger.
        EXPECT_EQ(std::count(brush.allAlgaes.begin(), brush.allAlgaes.end(), engine::Ref<Sofa_Algae>(a)), 1);
    }

    auto& tally = Get<CutSofaManager>("Seam Step");
    EXPECT_TRUE(tally.processUI);
    ASSERT_EQ(tally.cuts.size(), 2u);
    for (auto& cut : tally.cuts) {
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->manager.get(), &tally);
        EXPECT_TRUE(cut->_matchine && cut->lineRenderer && cut->_collider && cut->highlightAnimator && cut->_mask &&
                    cut->_renderer && cut->animator && cut->animatorController)
            << cut->gameObject().name;
    }

    // Every step but the hammer's has its bar; every tool hands over to the next.
    for (const char* name : {"Gum Scraper", "Spring Puller", "Sponge", "Scrub Brush"})
        EXPECT_TRUE(Get<Tool>(name).processUI) << name;
    // This only shows that something listens for each completion; that the right object appears is
    // left to the play-through.
    for (const char* name : {"Gum Scraper", "Spring Puller", "Hammer", "Sponge", "Scrub Brush"})
        EXPECT_GE(Get<Tool>(name).OnCompleteEvent.GetPersistentEventCount(), 1u) << name;
    EXPECT_GE(tally.onCompleteEvent.GetPersistentEventCount(), 1u);

    // Looks are numbered from 1, and the index is what ends up saved as the chosen look: tapping
    // look2 stores 2 under Item_sofa.
    for (int i : {1, 2}) {
        const std::string name = "look" + std::to_string(i);
        FinalButton* b = Get(name.c_str()).GetComponent<FinalButton>();
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->id, "sofa");
        EXPECT_EQ(b->index, i);
        EXPECT_EQ(b->backTo, "Level2_Room");
    }
}

TEST_F(SofaLevel, EveryStepPlayedByTouchHandsOverToTheNextUpToTheChosenLook) {
    // Gum: the scraper lands, then takes each gum off with it.
    h.AdvanceSeconds(0.7f);
    EXPECT_TRUE(Get("barGum").activeSelf());
    auto& scraper = Get<Sofa_GumScrapper>("Gum Scraper");
    // Offset from the scraper's origin to the part that must meet the gum, handed to Carry as the
    // grip. The jaws and the hammer's offset below play the same role.
    const Vector3 blade{0, 0.45f, 0};
    for (int n = 1; n <= 3; ++n) {
        // n counts from 1 so it can be compared directly with removedCount; the list index is one
        // less.
        Sofa_Gum& gum = *scraper.allGums[n - 1];
        Carry(scraper, blade, gum.transform().position(), [&] { return scraper.isBusy; });
        ASSERT_TRUE(scraper.isBusy) << "gum " << n;
        h.AdvanceSeconds(1.4f);
        EXPECT_EQ(scraper.removedCount, n);
        EXPECT_EQ(gum.transform().parent(), &scraper.transform()) << "carried off";
        // The last gum is left out because completing the step hides the bar, which is checked
        // after the loop. The fills expected here are 0.33 and 0.67.
        if (n < 3) {
            EXPECT_NEAR(Fill("barGum"), n / 3.0f, 0.01f);
        }
    }
    EXPECT_FALSE(Get("barGum").activeSelf());
    ASSERT_TRUE(Get("Spring Puller").activeSelf());
    // One wait covers both the puller's entry and the scraper's exit, so the scraper is checked
    // for being off only afterwards.
    h.AdvanceSeconds(0.7f);
    EXPECT_FALSE(scraper.gameObject().activeSelf());

    // Springs: the puller grips each and yanks it out, staying where it is.
    auto& puller = Get<Sofa_SpringRemover>("Spring Puller");
    const Vector3 jaws{0, 0.4f, 0};
    for (int n = 1; n <= 2; ++n) {
        Sofa_Spring& spring = *puller.springs[n - 1];
        Carry(puller, jaws, spring.transform().position(), [&] { return puller.isBusy; });
        ASSERT_TRUE(puller.isBusy) << "spring " << n;
        h.AdvanceSeconds(1.8f);
        // A pulled spring is switched off, unlike a gum, which stays and becomes a child of its
        // tool.
        EXPECT_FALSE(spring.gameObject().activeSelf());
        if (n < 2) {
            EXPECT_NEAR(Fill("barSpring"), 0.5f, 0.01f);
        }
    }
    EXPECT_FALSE(Get("barSpring").activeSelf());
    ASSERT_TRUE(Get("Hammer").activeSelf());

    // The broken rail: one hit.
    h.AdvanceSeconds(0.7f);
    auto& hammer = Get<Sofa_Hammer>("Hammer");
    Carry(hammer, {-0.1f, 0.3f, 0}, Get("Broken Rail").transform().position(), [&] { return hammer.isBusy; });
    ASSERT_TRUE(hammer.isBusy);
    h.AdvanceSeconds(1.5f);
    EXPECT_FALSE(Get("Broken Rail").activeSelf());
    ASSERT_TRUE(Get("Sponge").activeSelf());

    // Soap: one pass over the three spots foams each.
    h.AdvanceSeconds(0.7f);
    auto& sponge = Get<Sofa_Sponge>("Sponge");
    auto& brush = Get<Sofa_AlgaeBrush>("Scrub Brush");
    // A single touch serves all three spots, so the sponge is never let go between them. Each spot
    // gets 30 frames of travel and 6 of rest for the contact to count.
    h.touch(0).Down(px(sponge.transform().position()));
    for (auto& spot : brush.allAlgaes) {
        h.touch(0).MoveTo(px(spot->transform().position()), 30);
        h.touch(0).Hold(6);
    }
    h.touch(0).Up();
    EXPECT_EQ(sponge.algaePlace, 3);
    for (auto& spot : brush.allAlgaes) EXPECT_TRUE(spot->bubbles->gameObject().activeSelf());
    EXPECT_FALSE(Get("Mould").activeSelf()) << "the mould is under the foam now";
    EXPECT_FALSE(Get("barSoap").activeSelf());
    ASSERT_TRUE(Get("Scrub Brush").activeSelf());

    // Scrub: four strokes through each spot wash its foam away.
    h.AdvanceSeconds(0.7f);
    h.touch(0).Down(px(brush.transform().position()));
    int spotsDone = 0;
    for (auto& spot : brush.allAlgaes) {
        const Vector3 at = spot->transform().position();
        int strokes = 0;
        // The limit of 6 lets a wrong stroke count fail the check below instead of looping
        // forever. When the foam goes during the fourth stroke, strokes becomes 4 and the loop
        // ends; foam that never goes leaves 6.
        for (; strokes < 6 && spot->bubbles->gameObject().activeSelf(); ++strokes) {
            h.touch(0).MoveTo(px(at), 20);
            h.touch(0).Hold(30);
            // Drops 1.1 units below the spot, so the next stroke has to come back up onto it.
            h.touch(0).MoveTo(px(at - Vector3{0, 1.1f, 0}), 15);
            h.touch(0).Hold(30);
        }
        EXPECT_EQ(strokes, 4) << spot->gameObject().name;
        EXPECT_FALSE(spot->_collider->enabled());
        // Counts the spot before comparing, so the fills expected are 1/3 and 2/3; after the third
        // the bar is hidden instead.
        if (++spotsDone < 3) {
            EXPECT_NEAR(Fill("barBrush"), spotsDone / 3.0f, 0.01f);
        }
    }
    h.touch(0).Up();
    h.AdvanceSeconds(0.5f);
    EXPECT_FALSE(brush.gameObject().activeSelf());
    EXPECT_FALSE(Get("barBrush").activeSelf());
    ASSERT_TRUE(Get("Seam Step").activeSelf());
    EXPECT_TRUE(Get("barSew").activeSelf());

    // Seams: one stroke along each rip; the machine sews it shut.
    h.AdvanceSeconds(0.7f);
    auto& tally = Get<CutSofaManager>("Seam Step");
    for (int n = 1; n <= 2; ++n) {
        Sofa_Cut& cut = *tally.cuts[n - 1];
        EXPECT_TRUE(cut.highlightAnimator->gameObject().activeSelf()) << "hint shown";
        const Vector3 at = cut.transform().position();
        // The stroke starts 0.7 left of the rip's centre and ends 0.7 right of it, 1.4 units in 24
        // frames.
        h.touch(0).Down(px(at - Vector3{0.7f, 0, 0}));
        h.touch(0).MoveTo(px(at + Vector3{0.7f, 0, 0}), 24);
        h.touch(0).Up();
        // Checked straight after the lift, before any wait, since the sewing that follows runs
        // without the finger.
        ASSERT_TRUE(cut.isMatchineBZ) << "seam " << n;
        EXPECT_FALSE(cut.highlightAnimator->gameObject().activeSelf());
        h.AdvanceSeconds(2.4f);
        EXPECT_FALSE(cut._renderer->enabled());
        EXPECT_FALSE(cut._mask->activeSelf());
        EXPECT_FALSE(cut._matchine->gameObject().activeSelf());
        if (n < 2) {
            EXPECT_NEAR(Fill("barSew"), 0.5f, 0.01f);
        }
    }
    EXPECT_EQ(h.log().Count("Finish Cut"), 2);
    EXPECT_FALSE(Get("barSew").activeSelf());
    EXPECT_FALSE(tally.gameObject().activeSelf());
    EXPECT_EQ(h.log().Count("Completed"), 5);   // every bar but the hammer's
    EXPECT_FALSE(Get("Sofa Dirty").activeSelf());
    EXPECT_TRUE(Get("Sofa Clean").activeSelf());
    ASSERT_TRUE(Get("Final Looks").activeSelf());
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();

    // The green look, and back to the room.
    h.touch(0).Tap(UiCentre(Get("look2")));
    // Gives the room at most 10 frames to load and leaves early once it is active; the next line
    // reports a room that never came.
    for (int i = 0; i < 10 && Active() != "Level2_Room"; ++i) h.StepFrame();
    EXPECT_EQ(Active(), "Level2_Room");
    EXPECT_EQ(engine::Prefs::GetInt("ItemComplete_sofa"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Item_sofa"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelComplete_Level2_Room"), 0) << "the other items are still to do";
}

}  // namespace
