// The desktop backend: input scripts, the letterbox, the frame loop headless
// and in a window on SDL's offscreen driver, recording and replay, sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/InputScript.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/device/Vibration.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace rendertest;
using engine::TouchPhase;
using engine::sdl::ScriptEvent;

// Equality compares member by member, so a whole run of touches can be checked against a list in
// one expectation.
struct Seen {
    int frame, finger;
    TouchPhase phase;
    Vector2 position;
    bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print the touches in words; the phase appears as its number.
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "{frame " << s.frame << ", finger " << s.finger << ", phase " << int(s.phase) << ", " << s.position
             << "}";
}

// Every touch the game sees, by frame (counted from the first frame run).
struct TouchLog : engine::Component {
    std::vector<Seen> seen;
    int frames = 0;
    bool escapeDown = false;
    // The counter goes up after the touches are stored, so those of the first Update carry frame
    // 0, the same numbering the input scripts use.
    void Update() override {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            seen.push_back({frames, t.fingerId, t.phase, t.position});
        }
        // Kept once set, so a key press seen in a single frame can still be checked after the run
        // has ended.
        escapeDown |= engine::Input::GetKeyDown(engine::KeyCode::Escape);
        ++frames;
    }
};

// A file that cannot be opened gives an empty string, not an error, so callers notice it through
// the contents.
std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The stream is a temporary, destroyed at the end of the statement. The text is therefore flushed
// and the file closed before anything reads it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A screenshot that shows the scene: the sprite in the middle, the
// background at the corner.
void ExpectScreenshot(const std::string& path) {
    // The ASSERTs guard the steps after them, the load and the pixel reads, but they leave only
    // this helper; the calling test goes on.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    auto png = engine::Texture2D::LoadFromFile(path);
    // The picture is half the 1080 x 1920 screen in each direction, so (270, 480) is its middle,
    // where the red marker is drawn.
    ASSERT_EQ(png->width(), 540);
    ASSERT_EQ(png->height(), 960);
    EXPECT_TRUE(Close(png->GetPixel32(270, 480), kRed));
    EXPECT_TRUE(Close(png->GetPixel32(5, 5), kBackground32));
}

struct DesktopScene : Scene {
    // Not owned: the component belongs to the Probe object, so the pointer may be used only while
    // this scene exists.
    TouchLog* log = nullptr;
    DesktopScene() {
        AddSprite("Marker", Solid(2, 2, kRed), 2);   // one unit at the centre
        log = &s.CreateObject("Probe").AddComponent<TouchLog>();
    }
    // Puts scripts and pictures into the harness's data directory instead of the working
    // directory.
    std::string Path(const std::string& name) const { return (std::filesystem::path(h.dataDir()) / name).string(); }
};

TEST(InputScript, ParsesFramesFingersPhasesAndPositions) {
    std::vector<ScriptEvent> ev;
    std::string err;
    // Comment lines, blank lines and words after the y value are skipped. Events keep the order of
    // the text, also within a frame: at frame 3, finger 1 comes before finger 0.
    ASSERT_TRUE(engine::sdl::ParseInputScript("# frame finger phase x y\n\n"
                                              "0 0 down 540 960\n"
                                              "3 1 move 1.5 -2   # trailing words are a comment\n"
                                              "3 0 up 540 960\n"
                                              "7 1 cancel 0 0\n",
                                              ev, err))
        << err;
    const std::vector<ScriptEvent> want = {{0, 0, TouchPhase::Began, {540, 960}},
                                           {3, 1, TouchPhase::Moved, {1.5f, -2}},
                                           {3, 0, TouchPhase::Ended, {540, 960}},
                                           {7, 1, TouchPhase::Canceled, {0, 0}}};
    EXPECT_EQ(ev, want);

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {{"0 0 down 540", "line 1: expected: frame finger phase x y"},
                       {"-1 0 down 1 1", "line 1: the frame must be a whole number from 0"},
                       {"0 10 down 1 1", "the finger must be 0 to 9"},
                       {"0 0 tap 1 1", "the phase must be down, move, up or cancel, not \"tap\""},
                       {"0 0 down 1 y", "x and y must be numbers"},
                       {"5 0 down 1 1\n4 0 up 1 1", "line 2: frame 4 comes after frame 5"}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(engine::sdl::ParseInputScript(b.text, ev, err)) << b.text;
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
        // A failed parse leaves no events behind, neither those of the previous call nor the good
        // lines before the bad one, such as "5 0 down 1 1" in the last entry.
        EXPECT_TRUE(ev.empty());
    }

    // What a recording writes reads back as the same event.
    for (Vector2 p : {Vector2{540, 960}, Vector2{541.78f, 0.05f}, Vector2{1079.99f, 1920}, Vector2{0, 0.5f}}) {
        // Rounding to what the text can hold comes first; only then can the event read back be
        // compared for exact equality.
        ScriptEvent e{12, 3, TouchPhase::Moved, engine::sdl::QuantizeScriptPosition(p)};
        std::string line = engine::sdl::FormatScriptEvent(e);
        ASSERT_TRUE(engine::sdl::ParseInputScript(line, ev, err)) << line;
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0], e) << line;
    }
    // Whole numbers are written without a decimal point, others with only the digits they need.
    EXPECT_EQ(engine::sdl::FormatScriptEvent({4, 0, TouchPhase::Began, {540, 960.5f}}), "4 0 down 540 960.5");
}

TEST(Letterbox, FitsThePortraitScreenAndMapsWindowPointsBack) {
    using engine::sdl::Letterbox;
    // x and y are the bars at the left and the top in window pixels, and scale is window pixels
    // per screen unit. A 1000 x 960 window takes the smaller of 1000/1080 and 960/1920, so 0.5;
    // the picture is 540 wide and each side bar is (1000 - 540) / 2 = 230.
    struct Row {
        int w, h;
        float x, y, scale;
        Vector2 window, screen;
        bool inside;
    };
    const Row rows[] = {
        {540, 960, 0, 0, 0.5f, {270, 480}, {540, 960}, true},
        {540, 960, 0, 0, 0.5f, {0, 0}, {0, 1920}, true},
        {1000, 960, 230, 0, 0.5f, {500, 480}, {540, 960}, true},
        {1000, 960, 230, 0, 0.5f, {100, 480}, {0, 960}, false},   // on the left bar: clamped
        {540, 1200, 0, 120, 0.5f, {270, 1140}, {540, 0}, false},  // on the lower bar
        {1080, 1920, 0, 0, 1.0f, {1079, 1}, {1079, 1919}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h << " at " << r.window);
        Letterbox b = Letterbox::Fit(r.w, r.h);
        EXPECT_FLOAT_EQ(b.x, r.x);
        EXPECT_FLOAT_EQ(b.y, r.y);
        EXPECT_FLOAT_EQ(b.scale, r.scale);
        EXPECT_EQ(b.pixelWidth(), static_cast<int>(1080 * r.scale));
        EXPECT_EQ(b.pixelHeight(), static_cast<int>(1920 * r.scale));
        // Starts as the opposite of the expected answer, so the check below fails if ToScreen
        // leaves the flag unwritten.
        bool inside = !r.inside;
        // Window y runs down and screen y runs up. In the 540 x 1200 window, y = 1140 is (1140 -
        // 120) / 0.5 = 2040 from the top, or 1920 - 2040 = -120, which is clamped to 0 and
        // reported as outside.
        Vector2 s = b.ToScreen(r.window, &inside);
        EXPECT_FLOAT_EQ(s.x, r.screen.x);
        EXPECT_FLOAT_EQ(s.y, r.screen.y);
        EXPECT_EQ(inside, r.inside);
    }
}

TEST(Desktop, HeadlessReplayFeedsTouchesAtTheirFramesAndShootsTheFrame) {
    DesktopScene sc;
    const std::string script = sc.Path("taps.txt"), shot = sc.Path("shot.png");
    WriteFile(script, "2 0 down 540 960\n4 0 move 600 900\n6 0 up 600 900\n");
    engine::sdl::DesktopOptions o;
    o.headless = true;
    o.scriptIn = script;
    // Later than the last script event at frame 6, so the run has to go on for the picture after
    // the script is done.
    o.screenshotFrame = 8;
    o.screenshotPath = shot;
    int perFrame = 0;
    ASSERT_EQ(engine::sdl::RunDesktop(sc.h.world(), o, [&] { ++perFrame; }), 0);

    // It stops once the script has played and the shot is taken.
    EXPECT_EQ(sc.log->frames, 9);
    // Frames 0 to 8 make nine, and the callback runs once for each.
    EXPECT_EQ(perFrame, 9);
    // Headless time does not follow the clock: each frame adds 1/120 s, which keeps a replay the
    // same on any machine.
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 9.0f / 120.0f);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    // Frames 3 and 5 have no script line; a finger that is down is reported as Stationary at its
    // last position. After Ended at frame 6 nothing more is seen, though frames 7 and 8 still run.
    const std::vector<Seen> want = {{2, 0, TouchPhase::Began, {540, 960}},
                                    {3, 0, TouchPhase::Stationary, {540, 960}},
                                    {4, 0, TouchPhase::Moved, {600, 900}},
                                    {5, 0, TouchPhase::Stationary, {600, 900}},
                                    {6, 0, TouchPhase::Ended, {600, 900}}};
    EXPECT_EQ(sc.log->seen, want);
    ExpectScreenshot(shot);
    EXPECT_TRUE(sc.h.log().Contains("Screenshot of frame 8: " + shot));
}

TEST(Desktop, BadScriptOrWorldEndsAtOnceWithAnError) {
    DesktopScene sc;
    const std::string script = sc.Path("bad.txt");
    WriteFile(script, "0 0 down 1 1\n0 0 hop 1 1\n");
    engine::sdl::DesktopOptions o;
    o.headless = true;
    o.scriptIn = script;
    // The whole script is read before the first frame: its first line is good, yet no frame runs,
    // as the count of 0 at the end confirms for both errors.
    EXPECT_EQ(engine::sdl::RunDesktop(sc.h.world(), o), 2);
    EXPECT_TRUE(sc.h.log().Contains("line 2: the phase must be"));
    o.scriptIn = sc.Path("missing.txt");
    EXPECT_EQ(engine::sdl::RunDesktop(sc.h.world(), o), 2);
    EXPECT_TRUE(sc.h.log().Contains("cannot read input script"));
    EXPECT_EQ(sc.log->frames, 0);
}

// A window on the offscreen driver: mouse events through SDL, recorded, then
// the record replayed headless gives the game the very same touches.
TEST(Desktop, WindowRecordsTheMouseAsTouchZeroAndTheRecordReplaysExactly) {
    // Must be set before RunDesktop starts SDL. With these drivers the window path runs without a
    // display or sound card; the final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::vector<Seen> live;
    std::string recordText;
    {
        // This scene lives in an inner block and is gone before the replay scene is made. Only the
        // touches and the recorded text are carried over.
        DesktopScene sc;
        const std::string record = sc.Path("record.txt"), shot = sc.Path("window.png");
        struct Buzzer : engine::Component {
            int frames = 0;
            void Update() override {
                if (++frames == 4) engine::Vibration::Vibrate();
            }
        };
        sc.s.CreateObject("Buzzer").AddComponent<Buzzer>();
        // 44100 samples at 22050 Hz are two seconds of sound, and the source loops, so it does not
        // run out during the ten frames.
        auto clip = engine::AudioClip::Create("hum", 44100, 1, 22050);
        auto& src = sc.s.CreateObject("Speaker").AddComponent<engine::AudioSource>();
        src.clip = clip;
        src.loop = true;

        engine::sdl::DesktopOptions o;
        o.recordOut = record;
        o.screenshotFrame = 7;
        o.screenshotPath = shot;
        o.maxFrames = 10;
        int frame = 0;
        bool mixerInUse = false;
        auto push = [](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                // The motion event states that the left button is held, so it describes a drag and
                // not a mouse moving over the window.
                e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
            } else {
                e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            }
            // SDL copies the event into its queue, so pushing a local variable is fine.
            SDL_PushEvent(&e);
        };
        ASSERT_EQ(engine::sdl::RunDesktop(sc.h.world(), o,
                                          [&] {
                                              if (frame == 0) src.Play();
                                              // Events pushed now are seen by the next frame.
                                              if (frame == 2) push(SDL_MOUSEBUTTONDOWN, 270, 480);
                                              if (frame == 4) push(SDL_MOUSEMOTION, 300, 450);
                                              if (frame == 5) push(SDL_MOUSEBUTTONUP, 300, 450);
                                              // record() is null while the mixer plays the sound.
                                              // It has to be sampled in here, because after
                                              // RunDesktop the headless sound with its record is
                                              // back, as checked below.
                                              mixerInUse |= engine::AudioSystem::Get().record() == nullptr;
                                              ++frame;
                                          }),
                  0);
        EXPECT_EQ(sc.log->frames, 10);
        EXPECT_TRUE(mixerInUse);
        EXPECT_NE(engine::AudioSystem::Get().record(), nullptr) << "headless sound once the window is gone";
        EXPECT_EQ(sc.h.log().Count("no sound device"), 0);
        EXPECT_TRUE(sc.h.log().Contains("Vibration: 400 ms"));
        ExpectScreenshot(shot);
        live = sc.log->seen;
        // Window points are doubled and turned over: (300, 450) becomes (600, 1920 - 900) = (600,
        // 1020). Events pushed after frames 2, 4 and 5 arrive in frames 3, 5 and 6, and frame 4 is
        // the Stationary one in between.
        const std::vector<Seen> want = {{3, 0, TouchPhase::Began, {540, 960}},
                                        {4, 0, TouchPhase::Stationary, {540, 960}},
                                        {5, 0, TouchPhase::Moved, {600, 1020}},
                                        {6, 0, TouchPhase::Ended, {600, 1020}}};
        EXPECT_EQ(live, want);
        recordText = Slurp(record);
    }
    std::vector<ScriptEvent> ev;
    std::string err;
    ASSERT_TRUE(engine::sdl::ParseInputScript(recordText, ev, err)) << err;
    // Only changes are recorded. The Stationary touch of frame 4 has no line here, and the replay
    // has to produce it again by itself.
    const std::vector<ScriptEvent> recorded = {{3, 0, TouchPhase::Began, {540, 960}},
                                               {5, 0, TouchPhase::Moved, {600, 1020}},
                                               {6, 0, TouchPhase::Ended, {600, 1020}}};
    EXPECT_EQ(ev, recorded) << recordText;

    DesktopScene replay;
    engine::sdl::DesktopOptions o;
    o.headless = true;
    o.scriptIn = replay.Path("replay.txt");
    WriteFile(o.scriptIn, recordText);
    ASSERT_EQ(engine::sdl::RunDesktop(replay.h.world(), o), 0);
    // With no screenshot to wait for, the run stops after the last event at frame 6, so frames 0
    // to 6 make seven.
    EXPECT_EQ(replay.log->frames, 7);
    EXPECT_EQ(replay.log->seen, live);
}

TEST(Desktop, EscapeOrClosingTheWindowQuits) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "escape");
        DesktopScene sc;
        engine::sdl::DesktopOptions o;
        // Only an upper limit: if the quit were missed, the run would still end, and the frame
        // count below would show it.
        o.maxFrames = 50;
        int frame = 0;
        ASSERT_EQ(engine::sdl::RunDesktop(sc.h.world(), o,
                                          [&] {
                                              // Pushes the event once, after the second frame. The
                                              // third frame sees it and is the last, which gives
                                              // the count of 3 below.
                                              if (frame++ != 1) return;
                                              SDL_Event e{};
                                              if (close) {
                                                  e.type = SDL_QUIT;
                                              } else {
                                                  e.type = SDL_KEYDOWN;
                                                  e.key.keysym.sym = SDLK_ESCAPE;
                                                  e.key.state = SDL_PRESSED;
                                              }
                                              SDL_PushEvent(&e);
                                          }),
                  0);
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_EQ(sc.log->frames, 3);   // the frame that saw the event still ran
        // Both ways quit, but only the key press reaches the game as input; closing the window
        // must not look like Escape.
        EXPECT_EQ(sc.log->escapeDown, !close);
    }
}

TEST(MixerAudio, PlaysStopsAndCachesClipsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::testing::Harness h;
    engine::sdl::MixerAudioBackend b;
    ASSERT_TRUE(b.deviceOpen());
    auto clip = engine::AudioClip::Create("hum", 2 * 44100, 2, 44100);   // two seconds, stereo
    auto other = engine::AudioClip::Create("tick", 22050, 1, 22050);
    engine::VoiceStart v;
    v.clip = clip;
    // Stays set for all three voices started from this request, so none ends by itself while the
    // test counts them.
    v.params.loop = true;
    const engine::VoiceId a = b.Play(v);
    const engine::VoiceId c = b.Play(v);
    v.clip = other;
    // The clip lasts one second (22050 samples at 22050 Hz), so this start lies inside it.
    v.startTime = 0.25f;
    const engine::VoiceId d = b.Play(v);
    EXPECT_NE(a, c);
    EXPECT_EQ(b.playingVoices(), 3);
    // Three voices but two clips: the two voices of "hum" share one cache entry.
    EXPECT_EQ(b.cachedClips(), 2);
    b.Pause(c);
    b.SetParams(c, {0.5f, 1.0f, true, true});
    EXPECT_EQ(b.playingVoices(), 3) << "a paused voice still holds its channel";
    b.Stop(a);
    // Stopping the same voice again must change nothing; the count goes from 3 to 2, not to 1.
    b.Stop(a);
    EXPECT_EQ(b.playingVoices(), 2);
    b.Resume(c);
    // Pausing and resuming everything must not lose voices or leave them stuck, so the stops after
    // it still bring the count to 0.
    b.SetMasterPause(true);
    b.SetMasterPause(false);
    b.Stop(c);
    b.Stop(d);
    EXPECT_EQ(b.playingVoices(), 0);
    // A clip without samples (a placeholder) is silent, not an error.
    v.clip = engine::AudioClip::Make("placeholder", 1.0f);
    // The caller gets a usable id although no channel is taken, so game code needs no special case
    // for placeholder clips.
    EXPECT_NE(b.Play(v), 0u);
    EXPECT_EQ(b.playingVoices(), 0);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 0);
}

TEST(MixerAudio, ADeviceThatFailsSilencesTheGameWithOneWarning) {
    // A driver name SDL does not know, so opening the device fails on any machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::testing::Harness h;
    // Two backends fail one after the other, yet the log holds a single warning: it is given once,
    // not once per backend.
    engine::sdl::MixerAudioBackend first, second;
    EXPECT_FALSE(first.deviceOpen());
    EXPECT_FALSE(second.deviceOpen());
    engine::VoiceStart v;
    v.clip = engine::AudioClip::Create("hum", 4410, 1, 44100);
    // Without a device Play still returns an id other than 0 and Stop accepts one, so the game
    // runs on unchanged and simply makes no sound.
    EXPECT_NE(first.Play(v), 0u);
    first.Stop(1);
    EXPECT_EQ(first.playingVoices(), 0);
    EXPECT_EQ(h.log().Count("no sound device"), 1);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
