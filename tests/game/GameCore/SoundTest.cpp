// The settings switches and the sound service obeying them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/GameCore/TriggerAudio.h"
#include "tests/game/GameCore/FeedbackServices.h"

namespace {

using engine::AudioCallKind;
using engine::Prefs;

// Drives SoundSettingManager and SoundManager together and checks the stored keys, the raised
// events and the calls recorded by the harness's audio log. A switch is read from Prefs when the
// services are built, and a toggle then writes the key, raises its event and changes the mute
// flags. The three channels react differently: effects are muted and refused, music is muted but
// still started, and the loop channel checks the switch just when a loop is started.
struct StoredCase {
    const char* name;
    int stored;   // -1: key absent
    bool on;
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class SwitchFromStore : public ::testing::TestWithParam<StoredCase> {};

TEST_P(SwitchFromStore, ReadsOneAsOnAndAnythingElseAsOff) {
    const auto& c = GetParam();
    engine::testing::Harness h;
    // A negative value skips the writes, which leaves the keys absent and so tests the default,
    // which is on.
    if (c.stored >= 0) {
        Prefs::SetInt("sound", c.stored);
        Prefs::SetInt("music", c.stored);
        Prefs::SetInt("vibra", c.stored);
    }
    auto f = BuildFeedbackServices(h.NewScene("Boot"));
    EXPECT_EQ(f.settings->SoundOn(), c.on);
    EXPECT_EQ(f.settings->MusicOn(), c.on);
    EXPECT_EQ(f.settings->VibrateOn(), c.on);
    h.StepFrame();   // the sound service applies the switches on its first frame
    EXPECT_EQ(f.sound->sfxSource->mute, !c.on);
    EXPECT_EQ(f.sound->musicSource->mute, !c.on);
    // The loop source stays unmuted even in the cases where sound is off; its starts are refused
    // instead.
    EXPECT_FALSE(f.sound->sfxLoopSource->mute);
}

INSTANTIATE_TEST_SUITE_P(Values, SwitchFromStore,
                         ::testing::Values(StoredCase{"Absent", -1, true}, StoredCase{"One", 1, true},
                                           StoredCase{"Zero", 0, false}, StoredCase{"Two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds pointers to members of SoundSettingManager, so one test body can drive the sound, music
// and vibration switches. The four entries of a case must belong to the same switch.
struct ToggleCase {
    const char* key;
    void (SoundSettingManager::*toggle)();
    engine::Event<bool> SoundSettingManager::*changed;
    bool (SoundSettingManager::*read)() const;
    friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.key; }
};

class Toggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(Toggle, TwiceWritesZeroThenOneAndRaisesBoth) {
    const auto& c = GetParam();
    engine::testing::Harness h;
    auto f = BuildFeedbackServices(h.NewScene("Boot"));
    std::vector<bool> raised;
    (f.settings->*c.changed).Add([&](bool v) { raised.push_back(v); });

    (f.settings->*c.toggle)();
    // The fallback -1 tells a written 0 apart from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 0);
    EXPECT_FALSE((f.settings->*c.read)());
    (f.settings->*c.toggle)();
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 1);
    EXPECT_TRUE((f.settings->*c.read)());
    // The listener gets the new value, once per toggle and in order: first off, then on.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, Toggle,
    ::testing::Values(ToggleCase{"sound", &SoundSettingManager::ToggleSound, &SoundSettingManager::OnSoundChanged,
                                 &SoundSettingManager::SoundOn},
                      ToggleCase{"music", &SoundSettingManager::ToggleMusic, &SoundSettingManager::OnMusicChanged,
                                 &SoundSettingManager::MusicOn},
                      ToggleCase{"vibra", &SoundSettingManager::ToggleVibration,
                                 &SoundSettingManager::OnVibrateChanged, &SoundSettingManager::VibrateOn}),
    [](const auto& info) { return std::string(info.param.key); });

// Gives the tests a sound service that has already been through its first frame, so the mute flags
// reflect the switches before a test body begins. The two clips differ in length and name, which
// lets a test tell which one was started.
class SoundService : public ::testing::Test {
protected:
    engine::testing::Harness h;
    FeedbackServices f = BuildFeedbackServices(h.NewScene("Boot"));
    std::shared_ptr<engine::AudioClip> scrub = engine::AudioClip::Make("scrub", 1.0f);
    std::shared_ptr<engine::AudioClip> pop = engine::AudioClip::Make("pop", 0.2f);
    void SetUp() override { h.StepFrame(); }
    // Keeps just the calls that start a sound, so stops or other recorded calls on the source do
    // not disturb the counts.
    std::vector<engine::AudioCall> PlaysOn(const char* source) {
        std::vector<engine::AudioCall> out;
        for (auto& c : h.audio().OnSource(source))
            if (c.kind == AudioCallKind::Play || c.kind == AudioCallKind::PlayOneShot) out.push_back(c);
        return out;
    }
};

TEST_F(SoundService, LoopChannelFollowsTheSoundSwitchOnlyWhenStarting) {
    f.settings->ToggleSound();
    f.sound->PlaySFXLoop(scrub);
    EXPECT_TRUE(PlaysOn("SFXLoop").empty());

    f.settings->ToggleSound();
    f.sound->PlaySFXLoop(scrub);
    f.sound->PlaySFXLoop(scrub);   // restarts from the beginning
    auto plays = PlaysOn("SFXLoop");
    // The request made while sound was off left no call behind, so the two plays are the ones
    // after the switch came back.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_EQ(plays[1].clip, "scrub");

    f.settings->ToggleSound();     // off: the running loop keeps playing, unmuted
    h.StepFrames(3);
    EXPECT_TRUE(f.sound->sfxLoopSource->isPlaying());
    EXPECT_FALSE(f.sound->sfxLoopSource->mute);
    f.sound->PlaySFXLoop(pop);     // refused: the old loop stays
    // Compares the clip pointer itself: the refused request must not even swap the clip on the
    // source.
    EXPECT_EQ(f.sound->sfxLoopSource->clip, scrub);

    f.sound->StopSFXLoop();
    EXPECT_FALSE(f.sound->sfxLoopSource->isPlaying());
}

TEST_F(SoundService, OneShotsOverlapAndAreRefusedWhileSoundIsOff) {
    f.sound->PlaySFX(pop);
    f.sound->PlaySFX(scrub);
    f.sound->PlaySFX(nullptr);
    // Three requests give two plays, because the null clip is dropped without a call.
    EXPECT_EQ(PlaysOn("SFX").size(), 2u);
    EXPECT_TRUE(f.sound->sfxSource->isPlaying());

    f.settings->ToggleSound();
    EXPECT_TRUE(f.sound->sfxSource->mute);
    f.sound->clickSFX = pop;
    f.sound->PlayClickSFX();
    f.sound->PlaySFX(pop);
    // The count still stands at two, so both the click and the direct request were refused, not
    // merely played on a muted source.
    EXPECT_EQ(PlaysOn("SFX").size(), 2u);

    f.settings->ToggleSound();
    EXPECT_FALSE(f.sound->sfxSource->mute);
    f.sound->PlayClickSFX();
    EXPECT_EQ(PlaysOn("SFX").size(), 3u);
}

// The track starts silently while music is off and is already running when the switch returns, so
// unmuting is enough to hear it and no second play is needed.
TEST_F(SoundService, MusicIsMutedNotRefusedWhileMusicIsOff) {
    f.settings->ToggleMusic();
    f.sound->PlayMusic(scrub, true);
    auto plays = PlaysOn("Music");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].mute);
    EXPECT_TRUE(plays[0].loop);
    f.settings->ToggleMusic();
    EXPECT_FALSE(f.sound->musicSource->mute);
    EXPECT_TRUE(f.sound->musicSource->isPlaying());
}

TEST_F(SoundService, TriggerAudioPlaysThroughTheService) {
    engine::Scene& room = h.world().activeScene();
    TriggerAudio& trigger = room.CreateObject("Door").AddComponent<TriggerAudio>();
    trigger.TriggerAudioClip(pop);
    f.settings->ToggleSound();
    trigger.TriggerAudioClip(pop);
    // Of the two triggers, the one made after sound was switched off adds no play.
    EXPECT_EQ(PlaysOn("SFX").size(), 1u);
}

}  // namespace
