/*
 * Checks AudioSource playback without a sound device: tests start and stop sources, step frames of
 * 0.125 s, and then read the source's state, the harness's record of audio calls, or the backend
 * itself. Clip positions follow game time, so pitch and time scale both change how many frames a
 * clip lasts. One test swaps in a backend that notes which settings reach it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using engine::AudioCallKind;
using engine::AudioClip;
using engine::AudioSource;

namespace {

struct AudioFixture : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Room");
    std::shared_ptr<AudioClip> music = AudioClip::Make("music", 1.0f);
    std::shared_ptr<AudioClip> click = AudioClip::Make("click", 0.25f);

    // The clip is set after AddComponent, so creating a source starts nothing even with
    // playOnAwake on. The record stays empty until a test makes a call.
    AudioSource& MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto& src = scene.CreateObject(name).AddComponent<AudioSource>();
        src.clip = std::move(clip);
        return src;
    }
};

TEST_F(AudioFixture, RecordsPlayOneShotAndStopWithTheirTimes) {
    AudioSource& src = MakeSource("Speaker", music);
    src.volume = 0.8f;
    src.loop = true;
    h.StepFrames(2);
    src.Play();
    h.StepFrames(1);
    src.PlayOneShot(click, 0.5f);
    h.StepFrames(1);
    src.Stop();

    // The record keeps calls in the order made, each with the frame and unscaled time at which it
    // happened: two frames before Play give frame 2 and 0.25 s.
    const auto& r = h.audio().Record();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, AudioCallKind::Play);
    EXPECT_EQ(r[0].clip, "music");
    EXPECT_EQ(r[0].source, "Speaker");
    EXPECT_TRUE(r[0].loop);
    EXPECT_FLOAT_EQ(r[0].volume, 0.8f);
    EXPECT_EQ(r[0].frame, 2);
    EXPECT_FLOAT_EQ(r[0].unscaledTime, 0.25f);

    EXPECT_EQ(r[1].kind, AudioCallKind::PlayOneShot);
    EXPECT_EQ(r[1].clip, "click");
    // The one-shot's own scale is multiplied by the source volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(r[1].volume, 0.4f);
    EXPECT_EQ(r[1].frame, 3);

    EXPECT_EQ(r[2].kind, AudioCallKind::Stop);
    EXPECT_EQ(r[2].frame, 4);
    EXPECT_FLOAT_EQ(r[2].unscaledTime, 0.5f);
    EXPECT_EQ(r[2].sourceRef.get(), &src);

    EXPECT_EQ(h.audio().Count("music"), 1);
    EXPECT_EQ(h.audio().Count("click"), 1);
    EXPECT_EQ(h.audio().Count(AudioCallKind::Stop), 1);
    // The one-shot began only one frame before Stop and had half its length left, so Stop ends
    // one-shots along with the main clip.
    EXPECT_FALSE(src.isPlaying());
}

// One row of the playback table: the settings, the number of frames to step, and the state and
// position expected afterwards. The name becomes part of the test name, so it may hold only
// letters and digits, or underscores.
struct PlayCase {
    const char* name;
    bool loop;
    float pitch;
    float timeScale;
    int frames;
    bool playing;
    float time;
};

// Joins the audio fixture with gtest's parameter access, so each row runs with a fresh harness and
// scene.
class PlayLength : public AudioFixture, public ::testing::WithParamInterface<PlayCase> {};

// A 1 s clip, 1/8 s frames.
TEST_P(PlayLength, PlaysForTheClipLengthInGameTime) {
    const PlayCase& c = GetParam();
    AudioSource& src = MakeSource("Speaker", music);
    src.loop = c.loop;
    src.pitch = c.pitch;
    engine::Time::SetTimeScale(c.timeScale);
    src.Play();
    h.StepFrames(c.frames);
    EXPECT_EQ(src.isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(src.time(), c.time);
}

// The position is frames * 0.125 * pitch * time scale. Three frames at double pitch give 0.75, and
// 15 at half time scale give 0.9375. A loop subtracts whole lengths, so 1.25 becomes 0.25, while a
// clip that has ended reports 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayLength,
    ::testing::Values(PlayCase{"LastFrameBeforeTheEnd", false, 1.0f, 1.0f, 7, true, 0.875f},
                      PlayCase{"EndsAtItsLength", false, 1.0f, 1.0f, 8, false, 0.0f},
                      PlayCase{"DoublePitchHalvesIt", false, 2.0f, 1.0f, 4, false, 0.0f},
                      PlayCase{"DoublePitchStillPlaying", false, 2.0f, 1.0f, 3, true, 0.75f},
                      PlayCase{"LoopWrapsAround", true, 1.0f, 1.0f, 10, true, 0.25f},
                      PlayCase{"StoppedGameTimeHoldsIt", false, 1.0f, 0.0f, 40, true, 0.0f},
                      PlayCase{"HalfTimeScale", false, 1.0f, 0.5f, 15, true, 0.9375f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioFixture, OneShotsOverlapAndEndOnTheirOwn) {
    // No clip of its own is needed, since each one-shot brings its clip.
    AudioSource& src = MakeSource("Sfx", nullptr);
    src.PlayOneShot(click);
    h.StepFrames(1);
    src.PlayOneShot(click);
    // The cast is unchecked, so it is valid only while the installed backend is a
    // HeadlessAudioBackend.
    auto& backend = static_cast<engine::HeadlessAudioBackend&>(engine::AudioSystem::Get().backend());
    EXPECT_EQ(backend.liveVoices(), 2);
    h.StepFrames(1);   // the first is at 0.25 s: over
    EXPECT_EQ(backend.liveVoices(), 1);
    EXPECT_TRUE(src.isPlaying());
    // The second one-shot started a frame later and ends here. Until then it alone kept isPlaying
    // true.
    h.StepFrames(1);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(backend.liveVoices(), 0);
    EXPECT_EQ(h.audio().Count("click", AudioCallKind::PlayOneShot), 2);
}

TEST_F(AudioFixture, PauseHoldsThePositionUntilUnPause) {
    AudioSource& src = MakeSource("Speaker", music);
    src.Play();
    h.StepFrames(2);
    src.Pause();
    h.StepFrames(20);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(src.isPaused());
    EXPECT_FLOAT_EQ(src.time(), 0.25f);
    src.UnPause();
    // Playback goes on from 0.25 s: five frames reach 0.875, and the sixth reaches the end at 1 s.
    h.StepFrames(5);
    EXPECT_TRUE(src.isPlaying());
    h.StepFrames(1);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(h.audio().Count(AudioCallKind::Pause), 1);
    EXPECT_EQ(h.audio().Count(AudioCallKind::UnPause), 1);
}

TEST_F(AudioFixture, DeactivationStopsAndPlayOnAwakePlaysAgain) {
    AudioSource& src = MakeSource("Radio", music);
    src.loop = true;
    src.Play();
    h.StepFrames(1);
    src.gameObject().SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(h.audio().Count(AudioCallKind::Stop), 1);

    // Disabled sources refuse to play.
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(h.log().Contains("disabled"));

    src.gameObject().SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    // The two are the first Play and the one on reactivation; the refused call in between is not
    // recorded.
    EXPECT_EQ(h.audio().Count("music", AudioCallKind::Play), 2);

    src.playOnAwake = false;
    src.SetEnabled(false);
    src.SetEnabled(true);
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioFixture, WithoutClipNothingPlays) {
    AudioSource& src = MakeSource("Empty", nullptr);
    src.Play();
    src.PlayOneShot(nullptr);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(h.audio().Count(AudioCallKind::Play) + h.audio().Count(AudioCallKind::PlayOneShot), 0);
    // Both calls together leave one warning in the log.
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 1);
}

// A backend that remembers what it was asked, to see what reaches a device.
struct SpyBackend : engine::HeadlessAudioBackend {
    std::vector<engine::VoiceParams> params;
    float master = 1.0f;
    // Neither override forwards to the base class; they only store what arrives.
    void SetParams(engine::VoiceId, const engine::VoiceParams& p) override { params.push_back(p); }
    void SetMasterVolume(float v) override { master = v; }
};

TEST_F(AudioFixture, SettingsChangedWhilePlayingReachTheBackend) {
    auto spy = std::make_unique<SpyBackend>();
    // Taken before the move, because the audio system owns the backend afterwards. The reference
    // holds as long as that backend stays installed.
    SpyBackend& b = *spy;
    engine::AudioSystem::Get().SetBackend(std::move(spy));
    AudioSource& src = MakeSource("Music", music);
    src.loop = true;
    src.Play();
    h.StepFrames(1);
    // Settings are sent only when they change: an unchanged frame sends nothing, and the mute then
    // sends exactly one update.
    EXPECT_TRUE(b.params.empty());
    src.mute = true;
    h.StepFrames(1);
    ASSERT_EQ(b.params.size(), 1u);
    EXPECT_TRUE(b.params[0].mute);
    EXPECT_TRUE(src.isPlaying());

    // The master volume does not go above 1, so 1.5 leaves it at 1, while 0.25 passes through as
    // it is.
    engine::AudioListener::SetVolume(1.5f);
    EXPECT_FLOAT_EQ(b.master, 1.0f);
    engine::AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(b.master, 0.25f);
}

}  // namespace
