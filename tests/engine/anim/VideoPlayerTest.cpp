/*
 * Checks when a VideoPlayer raises its end event and how its position moves, using a 1 s clip and
 * frames of 0.125 s, so one pass takes eight frames. The fixture's handler notes each end, and
 * tests compare those notes and time() after stepping.
 */
#include <gtest/gtest.h>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using engine::VideoPlayer;

namespace {

struct VideoFixture : ::testing::Test {
    engine::testing::Harness h{{.frameStep = 0.125f}};
    engine::Scene& scene = h.NewScene("Loading");
    VideoPlayer& vp = scene.CreateObject("Intro").AddComponent<VideoPlayer>();
    std::vector<std::pair<int, bool>> ends;   // (frame, isPlaying) at each end

    void SetUp() override {
        vp.clip = engine::VideoClip::Make("intro", 1.0f);
        // isPlaying is read inside the handler, so the entry shows the state at the moment of
        // notification: already stopped after a single run, still playing in a loop.
        vp.loopPointReached.Add([this](VideoPlayer& p) { ends.emplace_back(engine::Time::frameCount(), p.isPlaying()); });
    }
};

TEST_F(VideoFixture, EndEventComesOnceAtTheEndEvenWithGameTimeStopped) {
    engine::Time::SetTimeScale(0.0f);
    vp.Play();
    EXPECT_TRUE(vp.isPlaying());
    // Seven frames reach 0.875 s although the time scale is 0, so the position follows unscaled
    // time.
    h.StepFrames(7);
    EXPECT_TRUE(ends.empty());
    EXPECT_DOUBLE_EQ(vp.time(), 0.875);
    h.StepFrame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (std::pair<int, bool>{8, false}));
    h.StepFrames(20);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(vp.isPlaying());
}

TEST_F(VideoFixture, LoopingRaisesTheEventEachLapAndGoesOn) {
    vp.isLooping = true;
    vp.Play();
    // 20 frames are 2.5 s: laps end at frames 8 and 16, and the third is 0.5 s in.
    h.StepFrames(20);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], (std::pair<int, bool>{8, true}));
    EXPECT_EQ(ends[1].first, 16);
    EXPECT_DOUBLE_EQ(vp.time(), 0.5);
}

TEST_F(VideoFixture, PauseHoldsStopRewinds) {
    vp.Play();
    h.StepFrames(4);
    vp.Pause();
    h.StepFrames(10);
    EXPECT_FALSE(vp.isPlaying());
    EXPECT_DOUBLE_EQ(vp.time(), 0.5);
    vp.Play();
    h.StepFrames(2);
    EXPECT_DOUBLE_EQ(vp.time(), 0.75);
    vp.Stop();
    EXPECT_DOUBLE_EQ(vp.time(), 0.0);
    h.StepFrames(10);
    EXPECT_TRUE(ends.empty());
}

TEST_F(VideoFixture, PlayOnAwakeAndNoClip) {
    auto& go = scene.CreateObject("Auto");
    // Inactive while the component is added, so the clip is in place before activation starts
    // playback.
    go.SetActive(false);
    auto& autoPlay = go.AddComponent<VideoPlayer>();
    autoPlay.clip = engine::VideoClip::Make("logo", 0.5f);
    go.SetActive(true);
    EXPECT_TRUE(autoPlay.isPlaying());

    vp.clip = nullptr;
    vp.Play();
    EXPECT_FALSE(vp.isPlaying());
    EXPECT_TRUE(h.log().Contains("VideoPlayer.Play on \"Intro\": no clip"));
}

}  // namespace
