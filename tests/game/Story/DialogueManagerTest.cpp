// The dialogue player: typing at the pace of each line's voice, taps that
// complete the typing or go on, the automatic pause between lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "tests/game/GameCore/FeedbackServices.h"
#include "tests/game/Story/StoryRig.h"

namespace {

using engine::AudioCallKind;
using storytest::Dialogue;
using storytest::Line;

// A length that divides evenly: 2.5 s over 40 characters is 0.0625 s, exactly four frames of 1/64
// s.
const std::string k40(40, 'a');

// The services live in a boot scene and the player in a second one. Tests drive the manager by
// StartDialogue() and OnClick(), move time by frames, and read the boxes by the order of the
// speakers given in SetUp(): box 0 is Mom, box 1 is Child.
class DialoguePlayer : public ::testing::Test {
protected:
    // 1/64 s frames: the pauses and the per-character delays below are whole frames.
    engine::testing::Harness h{{.frameStep = 1.0f / 64.0f}};
    // Initialised after h, which it uses, so the order of these members matters. The services are
    // in place before SetUp() builds the player.
    FeedbackServices services = BuildFeedbackServices(h.NewScene("Boot"));
    storytest::Player p;
    int started = 0;
    int ended = 0;

    // The listeners are added before any dialogue starts, so started and ended count every event
    // of the test.
    void SetUp() override {
        p = storytest::BuildPlayer(h.NewScene("Room"), "Talk", {SpeakerID::Mom, SpeakerID::Child});
        p.manager->OnDialogueStart.AddListener([this] { ++started; });
        p.manager->OnDialogueEnd.AddListener([this] { ++ended; });
        h.StepFrame();
    }
    // Adds up the stops on both sources, as a tap cuts the one-shot and the loop source. One tap
    // during a voiced line therefore counts as 2.
    int VoiceStops() {
        int n = 0;
        for (const char* src : {"SFX", "SFXLoop"})
            for (auto& c : h.audio().OnSource(src)) n += c.kind == AudioCallKind::Stop;
        return n;
    }
    // Frames until the current line's typing is complete.
    int FramesToComplete() {
        int n = 0;
        // The bound ends the wait if typing never completes, so the checks that follow fail
        // instead of the test hanging.
        while (p.manager->isTyping && n < 10000) {
            h.StepFrame();
            ++n;
        }
        return n;
    }
};

TEST_F(DialoguePlayer, TypesAtTheVoicesPaceThenPausesAndGoesOn) {
    // 40 characters over a 2.5 s voice: 1/16 s each.
    p.manager->StartDialogue(Dialogue({{SpeakerID::Mom, k40, 2.5f}, {SpeakerID::Child, "Hi", 0.0f}}));
    EXPECT_EQ(started, 1);
    // Seconds per character, set as soon as the line starts.
    EXPECT_FLOAT_EQ(p.manager->typeSpeed, 2.5f / 40.0f);
    EXPECT_TRUE(p.Root(0).activeSelf());
    EXPECT_FALSE(p.Root(1).activeSelf());
    EXPECT_EQ(p.boxes[0]->charactorName, "speaker0");
    EXPECT_EQ(p.Text(0), "a");   // the first character at once
    EXPECT_EQ(h.audio().Count("talk_voice0", AudioCallKind::PlayOneShot), 1);

    h.AdvanceSeconds(1.0f);
    // The first character came at once and 1 s / 0.0625 s adds 16, which makes 17.
    EXPECT_EQ(p.Text(0).size(), 17u);
    h.AdvanceSeconds(1.5f - 1.0f / 64.0f);
    // The 40th character appears after 39 steps, at frame 156, but its own delay still has to
    // pass. At frame 159 the text is whole and typing is not yet over; frame 160 ends it.
    EXPECT_EQ(p.Text(0), k40);
    EXPECT_TRUE(p.manager->isTyping);
    h.StepFrame();   // 2.5 s: complete
    EXPECT_FALSE(p.manager->isTyping);

    h.AdvanceSeconds(1.0f);   // the pause ...
    EXPECT_TRUE(p.Root(0).activeSelf());
    h.StepFrame();            // ... and one frame more
    EXPECT_FALSE(p.Root(0).activeSelf());
    EXPECT_TRUE(p.Root(1).activeSelf());
    EXPECT_EQ(p.Text(1), "H");
    EXPECT_FLOAT_EQ(p.manager->typeSpeed, 0.03f);   // no voice
    EXPECT_EQ(VoiceStops(), 0);   // a voice is cut only by a tap or the end

    FramesToComplete();
    // The last line gets the same pause and extra frame as any other before the dialogue closes.
    h.AdvanceSeconds(1.0f + 1.0f / 64.0f);
    EXPECT_FALSE(p.manager->dialogueActive);
    EXPECT_FALSE(p.Root(1).activeSelf());
    EXPECT_EQ(ended, 1);
}

// A tap while typing does three things at once: it fills in the text, silences both effect
// sources, and lets the pause begin now instead of when the voice would have ended.
TEST_F(DialoguePlayer, TapWhileTypingShowsTheLineCutsEverySoundAndStartsThePause) {
    // A looping sound that has nothing to do with the dialogue, there to show that the tap stops
    // it too.
    services.sound->PlaySFXLoop(engine::AudioClip::Make("scrub", 1.0f));
    p.manager->StartDialogue(Dialogue({{SpeakerID::Mom, k40, 2.5f}, {SpeakerID::Child, "Next", 0.0f}}));
    // Eight steps after the first character: 9 of the 40 are shown, so the tap has something to
    // complete.
    h.AdvanceSeconds(0.5f);
    p.manager->OnClick();
    EXPECT_EQ(p.Text(0), k40);
    EXPECT_FALSE(p.manager->isTyping);
    EXPECT_FALSE(services.sound->sfxSource->isPlaying());
    EXPECT_FALSE(services.sound->sfxLoopSource->isPlaying());
    EXPECT_EQ(VoiceStops(), 2);

    // Measured from the tap: the next line is due just after 1.5 s, well before the 2.5 s the
    // voice would have lasted.
    h.AdvanceSeconds(1.0f);
    EXPECT_EQ(p.Text(0), k40);   // the stopped typing adds nothing
    EXPECT_FALSE(p.Root(1).activeSelf());
    h.StepFrame();
    EXPECT_TRUE(p.Root(1).activeSelf());
    // A tap on a line without voice cuts nothing more.
    p.manager->OnClick();
    EXPECT_EQ(p.Text(1), "Next");
    EXPECT_EQ(VoiceStops(), 2);
}

// One tap in the middle of a pause, described by where the tap leads and where the pause leads
// afterwards.
struct PauseTapCase {
    const char* name;
    int lines;
    int shownByTap;    // line shown at once by the tap; -1: the tap ends the dialogue
    int shownByPause;  // line the old pause moves on to; -1: the dialogue ends then
    friend void PrintTo(const PauseTapCase& c, std::ostream* os) { *os << c.name; }
};

class TapInPause : public DialoguePlayer, public ::testing::WithParamInterface<PauseTapCase> {};

// A tap moves on without cancelling the pause already running, so that pause advances once more
// when it runs out, cutting short the line the tap brought up. At the end of the dialogue it must
// find nothing left to do.
TEST_P(TapInPause, ShowsTheNextLineAndThePendingPauseMovesOnOnceMore) {
    const PauseTapCase& c = GetParam();
    std::vector<Line> lines;
    // Each text begins with L, so a lone "L" means that the line has just begun to type. The index
    // is what tells the lines apart.
    for (int i = 0; i < c.lines; ++i) lines.push_back({SpeakerID::Mom, "L" + std::to_string(i), 0.0f});
    p.manager->StartDialogue(Dialogue(lines));
    FramesToComplete();
    // Half of the 1 s pause, leaving the other half pending when the tap comes.
    h.AdvanceSeconds(0.5f);

    p.manager->OnClick();
    if (c.shownByTap >= 0) {
        EXPECT_EQ(p.manager->index, c.shownByTap);
        EXPECT_EQ(p.Text(0), "L");
        EXPECT_EQ(ended, 0);
    } else {
        EXPECT_FALSE(p.manager->dialogueActive);
        EXPECT_FALSE(p.Root(0).activeSelf());
        EXPECT_EQ(ended, 1);
    }
    // Together with the half before the tap this makes 1 s and one frame, the usual moment of the
    // change.
    h.AdvanceSeconds(0.5f + 1.0f / 64.0f);   // where the first pause runs out
    if (c.shownByPause >= 0) {
        EXPECT_EQ(p.manager->index, c.shownByPause);
        EXPECT_TRUE(p.manager->dialogueActive);
        EXPECT_EQ(ended, 0);
    } else {
        EXPECT_FALSE(p.manager->dialogueActive);
        EXPECT_EQ(ended, 1);   // never twice
    }
    // Long enough for a line still showing to type and pause to its end, so every case finishes
    // with exactly one end event.
    h.AdvanceSeconds(5.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(started, 1);
}

// With three lines the tap goes from 0 to 1 and the pause from 1 to 2. With two, the tap reaches
// the last line and the pause ends the dialogue. With one, the tap itself ends it and the pause
// must not end it again.
INSTANTIATE_TEST_SUITE_P(Cases, TapInPause,
                         ::testing::Values(PauseTapCase{"MiddleLine", 3, 1, 2}, PauseTapCase{"SecondLast", 2, 1, -1},
                                           PauseTapCase{"LastLine", 1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialoguePlayer, TapInTheFrameBeforeThePausesLineEndsTheDialogueOnce) {
    p.manager->StartDialogue(Dialogue({{SpeakerID::Mom, "Bye", 0.0f}}));
    FramesToComplete();
    // The pause has run out and moved the index on; its line comes next frame.
    int frames = 0;
    while (p.manager->index == 0 && frames++ < 1000) h.StepFrame();
    // The gap under test: the index has left the only line, yet the dialogue still counts as
    // active, so a tap is accepted here.
    ASSERT_TRUE(p.manager->dialogueActive);
    p.manager->OnClick();
    EXPECT_EQ(ended, 1);
    // Gives the step that was pending before the tap time to run; it must not raise a second end
    // event.
    h.StepFrames(3);
    EXPECT_EQ(ended, 1);
}

// Neither a null dialogue nor one without lines may count as started, so both events stay silent
// and a tap afterwards finds nothing to act on.
TEST_F(DialoguePlayer, TapsWithoutADialogueAndEmptyDialoguesDoNothing) {
    p.manager->OnClick();
    p.manager->StartDialogue(nullptr);
    p.manager->StartDialogue(Dialogue({}));
    p.manager->OnClick();
    h.StepFrames(3);
    EXPECT_FALSE(p.manager->dialogueActive);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(p.manager->index, 0);
    EXPECT_FALSE(p.Root(0).activeSelf());   // hidden when the player was created
    EXPECT_FALSE(p.Root(1).activeSelf());
}

// A restart does not need the old run to end first. It must reset the index, type the first line
// afresh and hide the box the old line was using.
TEST_F(DialoguePlayer, StartingAgainWhilePlayingBeginsFromTheFirstLine) {
    auto talk = Dialogue({{SpeakerID::Mom, "One", 0.0f}, {SpeakerID::Child, "Two", 0.0f}});
    p.manager->StartDialogue(talk);
    // The first tap completes "One"; the second goes on to the next line.
    p.manager->OnClick();
    p.manager->OnClick();   // on to line 1
    ASSERT_EQ(p.manager->index, 1);
    p.manager->StartDialogue(talk);
    EXPECT_EQ(p.manager->index, 0);
    EXPECT_EQ(p.Text(0), "O");
    // Box 1 was showing when the restart came, and would stay beside box 0 if it were not hidden.
    EXPECT_FALSE(p.Root(1).activeSelf());
    EXPECT_EQ(started, 2);
}

// A text, the length of its voice and the resulting seconds per unit; a clip length of 0 means no
// voice.
struct PaceCase {
    const char* name;
    std::string content;
    float clipSeconds;
    float typeSpeed;
    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }
};

// Not based on DialoguePlayer: it builds a player with a single box and runs at the harness's
// default frame step.
class Pace : public ::testing::TestWithParam<PaceCase> {};

// The pace counts 16-bit text units; the box only ever shows whole characters.
TEST_P(Pace, SpreadsTheVoiceOverTheTextAndTypesWholeCharacters) {
    const PaceCase& c = GetParam();
    engine::testing::Harness h;
    BuildFeedbackServices(h.NewScene("Boot"));
    storytest::Player p = storytest::BuildPlayer(h.NewScene("Room"), "Talk", {SpeakerID::Matcha});
    h.StepFrame();
    p.manager->typeSpeed = 0.5f;   // not carried over: each line sets its own
    p.manager->StartDialogue(Dialogue({{SpeakerID::Matcha, c.content, c.clipSeconds}}));
    EXPECT_FLOAT_EQ(p.manager->typeSpeed, c.typeSpeed);
    // Collects each distinct text the box shows, starting with the one present before the first
    // frame.
    std::vector<std::string> shown{p.Text(0)};
    for (int i = 0; i < 600 && p.manager->isTyping; ++i) {
        h.StepFrame();
        if (shown.back() != p.Text(0)) shown.push_back(p.Text(0));
    }
    EXPECT_FALSE(p.manager->isTyping);
    EXPECT_EQ(p.Text(0), c.content);
    for (const std::string& s : shown) {
        // Each text must be a beginning of the full line, so typing neither reorders nor replaces
        // anything.
        ASSERT_EQ(c.content.compare(0, s.size(), s), 0) << s;
        // Never cut inside a multi-byte character.
        if (s.size() < c.content.size()) {
            // In UTF-8 the later bytes of a character have the form 10xxxxxx. The first hidden
            // byte must not be one of them, or the character before it would be split.
            EXPECT_NE(static_cast<unsigned char>(c.content[s.size()]) & 0xC0, 0x80) << s;
        }
    }
    EXPECT_EQ(h.audio().Count("talk_voice0", AudioCallKind::PlayOneShot), c.clipSeconds > 0.0f ? 1 : 0);
}

// "Chào con" is 9 bytes but 8 units, so 0.8 s gives 0.1. The emoji is a surrogate pair, which
// makes "Hi " plus the emoji 5 units, and 0.5 s gives 0.1 again; counting whole characters would
// give 0.125. An empty text has nothing to divide by and falls back to the 0.03 of a line without
// voice.
INSTANTIATE_TEST_SUITE_P(
    Lines, Pace,
    ::testing::Values(PaceCase{"FortyCharactersTwoSeconds", k40, 2.0f, 0.05f},
                      PaceCase{"NoVoice", "abcd", 0.0f, 0.03f},
                      PaceCase{"EmptyWithVoice", "", 1.0f, 0.03f},
                      PaceCase{"Vietnamese", "Chào con", 0.8f, 0.1f},
                      PaceCase{"OutsideSixteenBits", "Hi \xF0\x9F\x98\x80", 0.5f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// No boot services are built here. The pace comes from the clip's length alone, 0.4 s / 4 = 0.1,
// so it holds even though nothing can play the voice.
TEST(DialogueWithoutServices, VoicedLinesKeepTheirPaceAndTapsCutNothing) {
    engine::testing::Harness h;
    storytest::Player p = storytest::BuildPlayer(h.NewScene("Room"), "Talk", {SpeakerID::Man});
    h.StepFrame();
    p.manager->StartDialogue(Dialogue({{SpeakerID::Man, "abcd", 0.4f}}));
    EXPECT_FLOAT_EQ(p.manager->typeSpeed, 0.1f);
    p.manager->OnClick();
    EXPECT_EQ(p.Text(0), "abcd");
    EXPECT_FALSE(p.manager->clipPlaying);
    // Neither the voice nor the tap's cut may reach the audio record.
    EXPECT_EQ(h.audio().Record().size(), 0u);
}

TEST(DialogueChatBoxes, SpeakerWithoutABoxKeepsItsTimeAndASecondBoxIsNotUsed) {
    engine::testing::Harness h;
    engine::Scene& s = h.NewScene("Room");
    // Keeps the scene loading while the second box is added, so the manager's list is complete
    // before its components start up.
    s.BeginLoad();
    storytest::Player p = storytest::BuildPlayer(s, "Talk", {SpeakerID::Mom});
    // A second box for Mom, listed after the first.
    engine::GameObject& extra = s.CreateObject("Extra", &p.manager->transform());
    ChatBoxController& second = extra.AddComponent<ChatBoxController>();
    second.root = s.CreateObject("ExtraRoot", &extra.transform());
    second.contentText = s.CreateObject("ExtraText", &second.root->transform()).AddComponent<engine::Text>();
    // The position in the list decides: the first box for a speaker is used and later ones are
    // reported.
    p.manager->chatBoxes.push_back({SpeakerID::Mom, second});
    s.EndLoad();
    // The unused box is hidden as well, otherwise it would stand empty in the room.
    EXPECT_FALSE(second.root->activeSelf());
    EXPECT_TRUE(h.log().Contains("[DialogueManager] Speaker Mom has more than one chat box"));

    // Child has no box here. The line is logged and runs unseen, so it still takes its two taps
    // like any other, and Mom's box must not stand in for it.
    p.manager->StartDialogue(Dialogue({{SpeakerID::Child, "lost", 0.0f}, {SpeakerID::Mom, "here", 0.0f}}));
    EXPECT_TRUE(h.log().Contains("[DialogueManager] No chat box for speaker Child"));
    EXPECT_FALSE(p.Root(0).activeSelf());
    p.manager->OnClick();   // completes the unseen line
    p.manager->OnClick();   // and goes on
    EXPECT_EQ(p.manager->index, 1);
    EXPECT_TRUE(p.Root(0).activeSelf());
    EXPECT_EQ(p.Text(0), "h");
    // Mom's line went to her first box alone.
    EXPECT_EQ(second.contentText->text, "");
}

}  // namespace
