/*
 * Plays a world frame by frame, in an SDL window or headless. RunDesktop checks its options, sets
 * up window and sound, then repeats one cycle: poll SDL, feed the script events due, step the
 * world, render, present, and test the reasons to stop. A Session holds what input handling shares
 * between frames: the frame number, the held mouse button, the finger ids and the record file.
 * Live pointer positions pass through Window's letterbox into screen pixels and are rounded to
 * what a script can hold before they reach the input feed.
 */
#include "engine/backend/sdl/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/render/FrameRenderer.h"
#include "engine/backend/sdl/InputScript.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/device/DeviceSystem.h"

namespace engine::sdl {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFixedStep = 1.0f / 120.0f;
// Longest step a real-clock frame may take: after a stall of 2 s the world still advances by only
// 1/3 s.
constexpr float kMaxDelta = 1.0f / 3.0f;
constexpr int kDefaultFrameRate = 120;

// The three range tests need the KeyCode letters, digits and function keys to be consecutive and
// in SDL's order: SDLK_c lies 2 past SDLK_a, so it becomes KeyCode::A + 2. A key without a mapping
// gives None, which HandleEvent does not feed.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// The window, its renderer and the streaming texture the picture goes through.
class Window {
public:
    ~Window() { Close(); }

    // On failure whatever was already created stays in the members; Close(), at the latest from
    // the destructor, releases it.
    bool Open(const DesktopOptions& o) {
        // Touches and the mouse are told apart by the backend, not by SDL.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Linear filtering for the stretched picture. SDL reads this hint when a texture is
        // created, so it has to be set before Present() makes one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(Format("Desktop: no video ({0})", SDL_GetError()));
            return false;
        }
        // Set as soon as the subsystem is up, so that Close() balances this start even when the
        // window or renderer fails next.
        videoUp_ = true;
        // With high DPI allowed, the drawable can have more pixels than the window has units,
        // hence the separate WindowBox() and PixelBox().
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
        win_ = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, o.width), std::max(1, o.height), flags);
        if (!win_) {
            Log::Error(Format("Desktop: the window cannot be opened ({0})", SDL_GetError()));
            return false;
        }
        ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED);
        // Software rendering is the fallback for machines without a usable accelerated driver.
        if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
        if (!ren_) {
            Log::Error(Format("Desktop: no renderer for the window ({0})", SDL_GetError()));
            return false;
        }
        return true;
    }

    // Releases in reverse order of creation, as the texture belongs to the renderer and the
    // renderer to the window. Clearing the pointers and the flag makes a second call do nothing;
    // RunDesktop closes explicitly and the destructor closes again.
    void Close() {
        if (tex_) SDL_DestroyTexture(tex_);
        if (ren_) SDL_DestroyRenderer(ren_);
        if (win_) SDL_DestroyWindow(win_);
        tex_ = nullptr, ren_ = nullptr, win_ = nullptr;
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoUp_ = false;
    }

    // Window units (mouse coordinates).
    Letterbox WindowBox() const {
        int w = 1, h = 1;
        SDL_GetWindowSize(win_, &w, &h);
        return Letterbox::Fit(w, h);
    }
    // Output pixels (what the picture is drawn at).
    Letterbox PixelBox() const {
        int w = 1, h = 1;
        if (SDL_GetRendererOutputSize(ren_, &w, &h) != 0) SDL_GetWindowSize(win_, &w, &h);
        return Letterbox::Fit(w, h);
    }
    // HandleEvent multiplies SDL's finger positions, which are fractions of the window, by this
    // size to get window units.
    Vector2 WindowSize() const {
        int w = 1, h = 1;
        SDL_GetWindowSize(win_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // `cue` 0…1: how strongly a vibration shows (a shake and an edge flash).
    void Present(const FrameRenderer& fr, float cue, float phase) {
        const auto& pic = fr.texture();
        if (!pic) return;
        const int w = pic->width(), h = pic->height();
        // The texture is kept between frames and rebuilt only when the picture changes size, as
        // after a window resize.
        if (!tex_ || texW_ != w || texH_ != h) {
            if (tex_) SDL_DestroyTexture(tex_);
            tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
            texW_ = w, texH_ = h;
            if (!tex_) {
                // A failed creation leaves tex_ null, so each later frame tries again, but the
                // error is logged only the first time.
                if (!warnedTexture_) Log::Error(Format("Desktop: no texture for the picture ({0})", SDL_GetError()));
                warnedTexture_ = true;
                return;
            }
        }
        // The last argument is the row pitch: 4 bytes a pixel with no padding between rows.
        SDL_UpdateTexture(tex_, nullptr, pic->bytes(), w * 4);
        // Set anew each frame because the edge flash below leaves its orange as the draw colour.
        // The clear paints the whole output, and what the picture does not cover stays as the
        // black bars.
        SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
        SDL_RenderClear(ren_);
        const Letterbox box = PixelBox();
        // phase is in seconds, so the picture swings about 30 times a second sideways (190 / 2π)
        // and 24 times up and down. The reach shrinks with cue: at 0.5 it is 3.5 pixels sideways
        // and 1.5 vertically.
        const float dx = cue > 0 ? std::sin(phase * 190.0f) * 7.0f * cue : 0.0f;
        const float dy = cue > 0 ? std::cos(phase * 150.0f) * 3.0f * cue : 0.0f;
        SDL_Rect dst{static_cast<int>(std::lround(box.x + dx)), static_cast<int>(std::lround(box.y + dy)),
                     box.pixelWidth(), box.pixelHeight()};
        // Texture rows run bottom first; the window's top first.
        SDL_RenderCopyEx(ren_, tex_, nullptr, &dst, 0.0, nullptr, SDL_FLIP_VERTICAL);
        if (cue > 0) {
            // Without blending the alpha would be ignored and the edges drawn solid. Drawn after
            // the picture, the flash lies over it.
            SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(ren_, 255, 170, 40, static_cast<Uint8>(std::lround(160.0f * cue)));
            // A sixtieth of the picture's width, at least 4 pixels: 540 wide gives 9, while 200
            // wide would give 3 and is raised to 4.
            const int t = std::max(4, dst.w / 60);
            const SDL_Rect edges[4] = {{dst.x, dst.y, dst.w, t},
                                       {dst.x, dst.y + dst.h - t, dst.w, t},
                                       {dst.x, dst.y, t, dst.h},
                                       {dst.x + dst.w - t, dst.y, t, dst.h}};
            SDL_RenderFillRects(ren_, edges, 4);
        }
        SDL_RenderPresent(ren_);
    }

private:
    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    SDL_Texture* tex_ = nullptr;
    int texW_ = 0, texH_ = 0;
    bool videoUp_ = false;
    bool warnedTexture_ = false;
};

// Small ids (0…9) for the machine's fingers; 0 stays free while the mouse
// button is down, since the mouse is touch 0.
class FingerIds {
public:
    // Hands out the lowest free id, so after fingers 0, 1 and 2 go down and 0 lifts, the next one
    // gets 0 again. Returns -1 when no id is left. The caller must first check with Find() that
    // the finger is not already listed, or it would be entered twice.
    int Down(SDL_FingerID f, bool mouseHeld) {
        for (int id = 0; id < 10; ++id) {
            if (id == 0 && mouseHeld) continue;
            bool used = false;
            for (auto& [sdl, small] : live_) used |= small == id;
            if (!used) {
                live_.emplace_back(f, id);
                return id;
            }
        }
        return -1;
    }
    // -1 for a finger that was never given an id, such as one that landed on the black bars.
    int Find(SDL_FingerID f) const {
        for (auto& [sdl, small] : live_)
            if (sdl == f) return small;
        return -1;
    }
    void Up(SDL_FingerID f) {
        std::erase_if(live_, [f](const auto& p) { return p.first == f; });
    }
    bool any() const { return !live_.empty(); }

private:
    std::vector<std::pair<SDL_FingerID, int>> live_;
};

// Input state that lasts across the frames of one run. It keeps a reference to the options, so
// they must outlive it.
struct Session {
    const DesktopOptions& opt;
    Window window;
    std::ofstream record;
    bool recording = false;
    bool mouseHeld = false;
    FingerIds fingers;
    // Advanced by RunDesktop's loop. Events are polled before the step of the same number, so a
    // recorded frame number is the one a replay must feed at.
    int frame = 0;

    explicit Session(const DesktopOptions& o) : opt(o) {}

    // Does nothing unless a record file is open, so callers need not test for it.
    void Record(TouchPhase phase, int finger, Vector2 p) {
        if (!recording) return;
        record << FormatScriptEvent({frame, finger, phase, p}) << '\n';
    }

    // Live input; ignored while a script plays, so a replay stays exact.
    void HandleEvent(const SDL_Event& e, bool replaying) {
        switch (e.type) {
            // Quit and key events do not look at `replaying`: they get through during a script as
            // well. Only the mouse and finger cases are held back.
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // SDL repeats key-down while a key is held; dropping the repeats leaves one press
                // and one release.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                const KeyCode k = MapKey(e.key.keysym.sym);
                if (k != KeyCode::None) Input::feed().Key(k, down);
                // Tests SDL's key rather than the mapped one: the back key also reaches the game
                // as KeyCode::Escape but does not quit here.
                if (down && e.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL_TOUCH_MOUSEID marks mouse events that SDL made up from a touch; the finger
                // cases already deliver those.
                if (replaying || e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                if (button < 0) break;
                bool inside = false;
                // Rounded before it is fed as well as before it is recorded, so the live game sees
                // the very position a replay will give it.
                const Vector2 p = QuantizeScriptPosition(
                    window.WindowBox().ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, &inside));
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (button == 0) {
                    if (down && (!inside || mouseHeld)) break;   // a press on the bars is no touch
                    // A release counts only if its press was accepted. A press on the bars
                    // therefore leaves no stray release behind.
                    if (!down && !mouseHeld) break;
                    mouseHeld = down;
                    if (!fingers.any()) Record(down ? TouchPhase::Began : TouchPhase::Ended, 0, p);
                }
                Input::feed().MouseButton(button, down, p);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (replaying || e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p = QuantizeScriptPosition(
                    window.WindowBox().ToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                // Fed without an inside test, so a drag that leaves the picture goes on.
                Input::feed().MouseMove(p);
                if (mouseHeld && !fingers.any()) Record(TouchPhase::Moved, 0, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (replaying) break;
                const Vector2 ws = window.WindowSize();
                bool inside = false;
                const Vector2 p = QuantizeScriptPosition(
                    window.WindowBox().ToScreen({e.tfinger.x * ws.x, e.tfinger.y * ws.y}, &inside));
                // Looked up before the release below removes the entry, so the Ended event still
                // carries the finger's id.
                int id = fingers.Find(e.tfinger.fingerId);
                TouchPhase phase = TouchPhase::Moved;
                if (e.type == SDL_FINGERDOWN) {
                    // A finger already known or landing outside the picture starts nothing. Its
                    // later motion and release find no id and stop at the id test below.
                    if (id >= 0 || !inside) break;
                    id = fingers.Down(e.tfinger.fingerId, mouseHeld);
                    phase = TouchPhase::Began;
                } else if (e.type == SDL_FINGERUP) {
                    fingers.Up(e.tfinger.fingerId);
                    phase = TouchPhase::Ended;
                }
                if (id < 0) break;
                ScriptEvent se{frame, id, phase, p};
                // Real fingers take the same path into the input feed as replayed ones.
                FeedScriptEvent(se);
                Record(phase, id, p);
                break;
            }
            default: break;
        }
    }
};

}  // namespace

int RunDesktop(World& world, const DesktopOptions& opt, std::function<void()> perFrame) {
    // Input and device are reached through globals such as Input::feed() and DeviceSystem::Get(),
    // not through `world`, so the two must belong together.
    if (World::TryCurrent() != &world) {
        Log::Error("RunDesktop: the world given is not the current world");
        return 2;
    }
    std::vector<ScriptEvent> script;
    std::string error;
    // Read in full before the record file is opened and truncated, so a bad script ends the run
    // without touching an earlier recording.
    if (!opt.scriptIn.empty() && !LoadInputScript(opt.scriptIn, script, error)) {
        Log::Error(error);
        return 2;
    }
    Session s(opt);
    if (!opt.recordOut.empty()) {
        s.record.open(opt.recordOut, std::ios::binary | std::ios::trunc);
        if (!s.record) {
            Log::Error("RunDesktop: cannot write the input record " + opt.recordOut);
            return 2;
        }
        // The leading '#' makes this heading a comment to ParseInputScript, so a recording can be
        // replayed unedited.
        s.record << "# frame finger phase x y\n";
        s.recording = true;
    }
    // The game's screen keeps this size whatever the window's; only the rendered picture follows
    // the window.
    Screen::SetResolution(kReferenceWidth, kReferenceHeight);
    const bool fixedStep = opt.headless || !opt.scriptIn.empty() || !opt.recordOut.empty();
    if (!opt.headless && !s.window.Open(opt)) return 1;

    // Sound, for this world and any the game makes while the window is up.
    if (!opt.headless) {
        AudioSystem::SetDefaultBackend([] { return std::make_unique<MixerAudioBackend>(); });
        AudioSystem::Get().SetBackend(std::make_unique<MixerAudioBackend>());
    }

    const Clock::time_point t0 = Clock::now();
    double cueStart = 0, cueEnd = 0;
    auto seconds = [&t0] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
    DeviceSystem& device = DeviceSystem::Get();
    // The handler only logs and notes the time span; the main loop turns that into the cue for
    // Present(). The span is held to 80 to 500 ms, so a 20 ms pulse still shows for 80 ms.
    const EventToken vibration = device.vibrated.Add([&](const VibrationPulse& p) {
        Log::Info(Format("Vibration: {0} ms", p.milliseconds));
        cueStart = seconds();
        cueEnd = cueStart + std::clamp(p.milliseconds, 80, 500) / 1000.0;
    });

    FrameRenderer renderer;
    if (opt.headless) {
        const Letterbox box = Letterbox::Fit(opt.width, opt.height);
        // Set once here, since without a window the size cannot change; with one, the loop sets it
        // every frame.
        renderer.SetSize(box.pixelWidth(), box.pixelHeight());
    }
    const bool wantShot = opt.screenshotFrame >= 0 && !opt.screenshotPath.empty();
    const int lastScriptFrame = script.empty() ? -1 : script.back().frame;
    size_t next = 0;
    Clock::time_point last = Clock::now();

    for (s.frame = 0;; ++s.frame) {
        const Clock::time_point frameStart = Clock::now();
        // Read every frame, so the game can change its target while running.
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        const float period = fixedStep ? kFixedStep : 1.0f / static_cast<float>(rate);

        if (!opt.headless) {
            // Taken once before polling: live touches stay ignored up to and including the frame
            // that feeds the last script event, and count again from the next.
            const bool replaying = next < script.size();
            SDL_Event e;
            while (SDL_PollEvent(&e)) s.HandleEvent(e, replaying);
        }
        // Relies on the parser's rule that frames never go back. With events at 12, 12 and 13,
        // frame 12 feeds the first two and stops at the third. Replayed events are recorded too,
        // so a replay can produce a new record.
        for (; next < script.size() && script[next].frame <= s.frame; ++next) {
            FeedScriptEvent(script[next]);
            s.Record(script[next].phase, script[next].finger, script[next].position);
        }
        // Hands this frame's events to the file before the step runs, so they are already written
        // if the step brings the program down.
        if (s.recording) s.record.flush();

        float dt = kFixedStep;
        if (!fixedStep) {
            // The first frame has no predecessor to measure from and takes one nominal period;
            // later deltas run from frame start to frame start.
            dt = s.frame == 0 ? period : std::chrono::duration<float>(frameStart - last).count();
            dt = std::clamp(dt, 0.0f, kMaxDelta);
        }
        last = frameStart;
        world.Step(dt);
        if (perFrame) {
            try {
                perFrame();
            } catch (const std::exception& ex) {
                Log::Error(Format("RunDesktop: the per-frame call failed: {0}", ex.what()));
            }
        }

        const bool shot = wantShot && s.frame == opt.screenshotFrame;
        if (!opt.headless) {
            const Letterbox box = s.window.PixelBox();
            // Never renders above the reference resolution: a picture box 1440 wide is rendered at
            // 1080 and stretched by Present().
            renderer.SetSize(std::min(box.pixelWidth(), kReferenceWidth), std::min(box.pixelHeight(), kReferenceHeight));
            renderer.Render();
            const double now = seconds();
            // Falls evenly from 1 to 0 over the pulse: 50 ms into a 200 ms one it is 0.75. Before
            // any pulse cueEnd is 0, so the division is not reached.
            const float cue = now < cueEnd ? static_cast<float>((cueEnd - now) / (cueEnd - cueStart)) : 0.0f;
            s.window.Present(renderer, cue, static_cast<float>(now - cueStart));
        } else if (shot) {
            renderer.Render();
        }
        // Saves the renderer's own picture, so the bars, the shake and the edge flash, which
        // Present() adds, are not in it.
        if (shot && renderer.WritePNG(opt.screenshotPath))
            Log::Info(Format("Screenshot of frame {0}: {1}", s.frame, opt.screenshotPath));

        // Tested after step and rendering, so the frame in which the game asks to quit is still
        // completed.
        if (Application::quitRequested()) break;
        // s.frame counts from 0: with a limit of 10, frame 9 is the last.
        if (opt.maxFrames > 0 && s.frame + 1 >= opt.maxFrames) break;
        // Without a script or a screenshot, a headless run with no limit goes on until the game
        // quits. Otherwise it ends when both are done: a last event at frame 20 and a screenshot
        // at 30 stop it after frame 30.
        if (opt.headless && opt.maxFrames <= 0 && (!script.empty() || wantShot)) {
            const bool scriptLeft = next < script.size() || s.frame < lastScriptFrame;
            const bool shotLeft = wantShot && s.frame < opt.screenshotFrame;
            if (!scriptLeft && !shotLeft) break;
        }
        if (!opt.headless) std::this_thread::sleep_until(frameStart + std::chrono::duration<float>(period));
    }

    // The handler refers to local variables here, so it must be gone before this function returns.
    device.vibrated.Remove(vibration);
    if (!opt.headless) {
        // The mixer closes with the window; the world goes on silent.
        AudioSystem::SetDefaultBackend({});
        AudioSystem::Get().SetBackend(nullptr);
    }
    s.window.Close();
    return 0;
}

// On Taken, i rests on the last value used, so the caller's own loop step moves to the next
// argument. NotMine leaves i alone, so the caller can try the argument itself.
OptionResult ParseDesktopOption(int argc, char** argv, int& i, DesktopOptions& o, std::string& error) {
    const std::string a = argv[i];
    // True if n more arguments follow: with argc 4 and i 2, one value fits (3 < 4) but two do not.
    auto need = [&](int n) {
        if (i + n < argc) return true;
        error = a + Format(" needs {0} value{1}", n, n == 1 ? "" : "s");
        return false;
    };
    auto number = [&](const char* text, int& out) {
        char* end = nullptr;
        long v = std::strtol(text, &end, 10);
        // Refuses empty text, trailing characters as in "12x", and values outside -1 to
        // 1000000000, which also catches strtol's result on overflow. -1 is let through; as a
        // screenshot frame it means none.
        if (!*text || *end || v < -1 || v > 1000000000L) {
            error = a + ": \"" + text + "\" is not a number";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    };
    if (a == "--headless") {
        o.headless = true;
        return OptionResult::Taken;
    }
    if (a == "--script" || a == "--record") {
        if (!need(1)) return OptionResult::Error;
        (a == "--script" ? o.scriptIn : o.recordOut) = argv[++i];
        return OptionResult::Taken;
    }
    if (a == "--screenshot-at") {
        if (!need(2) || !number(argv[i + 1], o.screenshotFrame)) return OptionResult::Error;
        o.screenshotPath = argv[i + 2];
        i += 2;
        return OptionResult::Taken;
    }
    if (a == "--window") {
        if (!need(2) || !number(argv[i + 1], o.width) || !number(argv[i + 2], o.height)) return OptionResult::Error;
        i += 2;
        return OptionResult::Taken;
    }
    if (a == "--max-frames") {
        if (!need(1) || !number(argv[i + 1], o.maxFrames)) return OptionResult::Error;
        ++i;
        return OptionResult::Taken;
    }
    return OptionResult::NotMine;
}

// The window size and step length are written out by hand and must be kept equal to the
// DesktopOptions defaults and kFixedStep.
const char* DesktopOptionsHelp() {
    return "  --headless                 no window and no sound device (fixed 1/120 s frames)\n"
           "  --window WIDTH HEIGHT      window size (default 540 960)\n"
           "  --script FILE              replay touches from FILE (fixed 1/120 s frames)\n"
           "  --record FILE              record touches to FILE (fixed 1/120 s frames)\n"
           "  --screenshot-at FRAME FILE write a PNG of frame FRAME (counted from 0)\n"
           "  --max-frames N             stop after N frames\n";
}

}  // namespace engine::sdl
