// The one-time story triggers: the first-run story, a room's greeting on
// its first visit and its closing dialogue once its level is complete.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/Story/FirstJoinLevel.h"
#include "game/Story/FirstView.h"
#include "game/Story/LevelCompleteDialogueTrigger.h"
#include "tests/game/Loading/BootScene.h"
#include "tests/game/Story/StoryRig.h"

namespace {

using engine::Prefs;
using storytest::Dialogue;

// A power of two is exact in binary floating point, so adding up steps brings no rounding drift:
// 64 frames make exactly one second.
constexpr float kStep = 1.0f / 64.0f;

// Returns the number of frames stepped, 0 if the condition already holds. At the cap it simply
// returns maxFrames, so a caller has to check the condition or the count itself. The default of
// 2000 frames is 31.25 s.
int StepUntil(engine::testing::Harness& h, const std::function<bool()>& done, int maxFrames = 2000) {
    int n = 0;
    while (!done() && n < maxFrames) {
        h.StepFrame();
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- FirstView

struct FirstRun {
    storytest::Player one, two, tut;
    FirstView* view = nullptr;
};

FirstRun BuildFirstRun(engine::Scene& s) {
    FirstRun r;
    // One load spans all three players and the view, so the view's references are set before the
    // load ends.
    s.BeginLoad();
    // The players start inactive, which makes it visible when FirstView switches each one on.
    r.one = storytest::BuildPlayer(s, "Story1", {SpeakerID::Mom}, false);
    r.two = storytest::BuildPlayer(s, "Story2", {SpeakerID::Child}, false);
    r.tut = storytest::BuildPlayer(s, "Tutorial", {SpeakerID::Matcha}, false);
    r.view = &s.CreateObject("FirstView").AddComponent<FirstView>();
    r.view->scene_1 = *r.one.manager;
    r.view->scene_2 = *r.two.manager;
    r.view->tutorial = *r.tut.manager;
    r.view->scene_1_Data = Dialogue({{SpeakerID::Mom, "Hi", 0.0f}}, "one");
    r.view->scene_2_Data = Dialogue({{SpeakerID::Child, "Yo", 0.0f}}, "two");
    r.view->tutorial_Data = Dialogue({{SpeakerID::Matcha, "Tap", 0.0f}}, "tut");
    s.EndLoad();
    return r;
}

// From the end of one dialogue: the next player shows at once, the last one
// fades out over 0.3 s, and the next dialogue starts 0.5 s after the fade.
void ExpectHandOver(engine::testing::Harness& h, const storytest::Player& from, const storytest::Player& to) {
    StepUntil(h, [&] { return !from.manager->dialogueActive; });
    // StepUntil may have stopped at its cap. A failed assertion here leaves this helper only, and
    // the calling test carries on.
    ASSERT_FALSE(from.manager->dialogueActive);
    EXPECT_TRUE(to.manager->gameObject().activeSelf());
    EXPECT_FALSE(to.manager->dialogueActive);
    const int fade = StepUntil(h, [&] { return from.group->alpha == 0.0f; });
    // 0.3 s is 19.2 steps, so with a tolerance of 1.5 steps a fade of 18, 19 or 20 frames passes.
    EXPECT_NEAR(fade * kStep, 0.3f, 1.5f * kStep);
    // The pause is 32 steps. After 30 of them the next dialogue must still be waiting, and three
    // frames later, at 33, it must have started.
    h.AdvanceSeconds(0.5f - 2 * kStep);
    EXPECT_FALSE(to.manager->dialogueActive);
    h.StepFrames(3);
    EXPECT_TRUE(to.manager->dialogueActive);
}

TEST(FirstViewStory, PlaysBothStoriesThenTheTutorialOnce) {
    engine::testing::Harness h{{.frameStep = kStep}};
    FirstRun r = BuildFirstRun(h.NewScene("Room"));
    h.StepFrame();
    // The preference is written when the story starts, not when it ends. The relaunch test depends
    // on this, as it stops in the middle of the first dialogue.
    EXPECT_EQ(Prefs::GetInt("IsShowFirstTut", 0), 1);
    EXPECT_TRUE(r.one.manager->gameObject().activeSelf());
    EXPECT_TRUE(r.one.manager->dialogueActive);
    EXPECT_FALSE(r.two.manager->gameObject().activeSelf());

    ExpectHandOver(h, r.one, r.two);
    ExpectHandOver(h, r.two, r.tut);
    // Nothing follows the tutorial.
    StepUntil(h, [&] { return !r.tut.manager->dialogueActive; });
    // Two seconds is well beyond the 0.3 s fade and the 0.5 s pause, so a hand-over after the
    // tutorial would show up as a changed alpha or a restarted story.
    h.AdvanceSeconds(2.0f);
    EXPECT_EQ(r.tut.group->alpha, 1.0f);
    EXPECT_FALSE(r.one.manager->dialogueActive);
    EXPECT_FALSE(r.two.manager->dialogueActive);
}

TEST(FirstViewStory, ALaunchAfterTheStoryStartedPlaysNothing) {
    engine::testing::Harness h{{.frameStep = kStep}};
    BuildFirstRun(h.NewScene("Room"));
    h.StepFrames(5);   // closed in the middle of the first dialogue
    // Stands for closing and reopening the game: scene objects are built anew below, while the
    // stored preference carries over.
    h.Restart();

    FirstRun r = BuildFirstRun(h.NewScene("Room"));
    h.StepFrame();
    // With the story already seen, FirstView turns its own object off and leaves all three players
    // inactive.
    EXPECT_FALSE(r.view->gameObject().activeSelf());
    h.AdvanceSeconds(3.0f);
    for (const storytest::Player* p : {&r.one, &r.two, &r.tut}) {
        EXPECT_FALSE(p->manager->gameObject().activeSelf());
        EXPECT_FALSE(p->manager->dialogueActive);
    }
}

// ------------------------------------------------------------ room triggers

// A boot scene with the persistent loading screen, its canvas showing as
// while a room loads.
class RoomVisit : public ::testing::Test {
protected:
    engine::testing::Harness h{{.frameStep = kStep}};
    BootScene boot;
    storytest::Player player;
    engine::Ref<FirstJoinLevel> join;
    engine::Ref<LevelCompleteDialogueTrigger> closing;

    void SetUp() override {
        boot = BuildBoot(h.NewScene("Boot"), {"A"}, 0, false);
        h.StepFrame();
    }
    void Visit(bool greeting) {
        // The builder runs inside LoadScene and writes the new player and trigger back into the
        // fixture, so after each Visit the tests look at the latest room. Only the trigger that
        // was asked for is replaced.
        h.RegisterScene("A", [this, greeting](engine::Scene& s) {
            s.BeginLoad();
            player = storytest::BuildPlayer(s, "Talk", {SpeakerID::Man}, false);
            auto data = Dialogue({{SpeakerID::Man, "Welcome", 0.0f}}, "room");
            if (greeting) {
                FirstJoinLevel& j = s.CreateObject("Greeting").AddComponent<FirstJoinLevel>();
                j.scene_1 = *player.manager;
                j.scene_1_Data = data;
                join = j;
            } else {
                auto& c = s.CreateObject("Closing").AddComponent<LevelCompleteDialogueTrigger>();
                c.dialogueManager = *player.manager;
                c.dialogueData = data;
                closing = c;
            }
            s.EndLoad();
        });
        // Shown by hand so that the check after the room's first frame proves the canvas was
        // hidden again.
        boot.canvasObject->SetActive(true);
        engine::SceneManager::LoadScene("A");   // between frames: at once
        h.StepFrame();                         // the room's first frame
        EXPECT_FALSE(boot.canvasObject->activeSelf());
        EXPECT_FALSE(boot.screen->Loading());
    }
    int CompleteLines() {
        int n = 0;
        // Adds 1 for each log line that is exactly "Complete". The total runs over the whole test,
        // not a single visit.
        for (auto& l : h.log().Lines()) n += l == "Complete";
        return n;
    }
};

TEST_F(RoomVisit, GreetingStartsAfterAFifthOfARealSecondOnTheFirstVisitOnly) {
    engine::Time::SetTimeScale(0.0f);   // game time stopped, as at start-up
    Visit(true);
    EXPECT_EQ(Prefs::GetInt("IsShowFirstTutA", 0), 1);
    // 0.2 s is 12.8 steps, and Visit has already run one frame. The player must still be off just
    // short of the delay and on two frames later, although game time stands still.
    h.AdvanceSeconds(0.2f - 2 * kStep);
    EXPECT_FALSE(player.manager->gameObject().activeSelf());
    h.StepFrames(2);
    EXPECT_TRUE(player.manager->gameObject().activeSelf());
    EXPECT_TRUE(player.manager->dialogueActive);
    EXPECT_EQ(player.Text(0), "W");

    engine::Time::SetTimeScale(1.0f);
    StepUntil(h, [&] { return !player.manager->dialogueActive; });
    const int fade = StepUntil(h, [&] { return player.group->alpha == 0.0f; });
    // 0.4 s is 25.6 steps, so 25 to 27 frames pass.
    EXPECT_NEAR(fade * kStep, 0.4f, 1.5f * kStep);

    Visit(true);
    // The preference left by the first visit makes the new trigger disable itself. The second
    // waited below is far longer than the 0.2 s delay.
    EXPECT_FALSE(join->enabled());
    h.AdvanceSeconds(1.0f);
    EXPECT_FALSE(player.manager->gameObject().activeSelf());
    EXPECT_FALSE(player.manager->dialogueActive);
}

TEST_F(RoomVisit, ClosingDialogueOnceAfterTheLevelIsCompleteAndCompleteLoggedEachVisit) {
    Visit(false);   // the level is not complete
    h.AdvanceSeconds(0.5f);
    EXPECT_EQ(CompleteLines(), 0);
    EXPECT_FALSE(player.manager->gameObject().activeSelf());
    // An incomplete level must not use up the one showing, so the key stays unwritten and the
    // dialogue can still play on a later visit.
    EXPECT_FALSE(Prefs::HasKey("HasShownDialogue_A"));

    Prefs::SetInt("LevelComplete_A", 1);
    Visit(false);
    EXPECT_EQ(CompleteLines(), 1);
    EXPECT_TRUE(closing->hasShownDialogue);
    EXPECT_EQ(Prefs::GetInt("HasShownDialogue_A", 0), 1);
    EXPECT_TRUE(player.manager->gameObject().activeSelf());
    EXPECT_TRUE(player.manager->dialogueActive);
    // The trigger hooks its own step onto the end event while the dialogue plays.
    EXPECT_FALSE(player.manager->OnDialogueEnd.empty());
    StepUntil(h, [&] { return !player.manager->dialogueActive; });
    EXPECT_TRUE(player.manager->OnDialogueEnd.empty());   // its step took itself off

    Visit(false);
    h.AdvanceSeconds(0.5f);
    // The second completed visit logs again, which brings the running total to 2, but plays
    // nothing.
    EXPECT_EQ(CompleteLines(), 2);
    // This flag belongs to the newly built component and stays false when nothing is shown. What
    // lasts between visits is the HasShownDialogue_A preference.
    EXPECT_FALSE(closing->hasShownDialogue);
    EXPECT_FALSE(player.manager->gameObject().activeSelf());
}

}  // namespace
