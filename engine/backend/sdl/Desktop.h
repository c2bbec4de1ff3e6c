#pragma once
// The desktop backend: runs a world in an SDL2 window (or headless) until
// the game quits.
//
//   - The screen is the game's reference resolution (1080 x 1920); the
//     picture (engine::FrameRenderer, at the window's size) is fitted into
//     the window with black bars, and window points map back to screen pixels.
//   - The left mouse button is touch 0 and the mouse; real fingers are
//     touches; Escape and closing the window quit (Application::Quit).
//   - Frames run on the real clock (deltas at most 1/3 s), paced to
//     Application::targetFrameRate (120 when it is unset). Replaying,
//     recording or headless, every frame is 1/120 s, so runs repeat exactly.
//   - Sound goes through SDL2_mixer; without a sound device the game runs
//     silent after one warning.
//   - Vibration pulses shake the picture briefly and are logged.
//
// Frames are counted from 0, the first frame this function steps: script
// events of frame F are fed before frame F, and the screenshot of frame F
// is taken once frame F has been stepped. perFrame runs after every step.
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace engine::sdl {

struct DesktopOptions {
    int width = 540, height = 960;   // window (headless: picture) size
    bool resizable = true;
    std::string scriptIn, recordOut;  // input script to replay / to record (InputScript.h)
    int screenshotFrame = -1;
    std::string screenshotPath;
    bool headless = false;            // no window, no sound device
    // Frames to run before returning; 0: until the game quits (headless:
    // or once the script has played and the screenshot is written).
    int maxFrames = 0;
};

// 0 after a normal end; 1 when the window cannot be opened; 2 for a bad
// script or record file, or a world that is not the current one.
int RunDesktop(World& world, const DesktopOptions& options, std::function<void()> perFrame = {});

// For the executable's argument parser: reads one of
//   --headless, --window WIDTH HEIGHT, --script FILE, --record FILE,
//   --screenshot-at FRAME FILE, --max-frames N
// at argv[i] (advancing i past its values).
enum class OptionResult { NotMine, Taken, Error };
OptionResult ParseDesktopOption(int argc, char** argv, int& i, DesktopOptions& options, std::string& error);
// One line each, for a usage text.
const char* DesktopOptionsHelp();

}  // namespace engine::sdl
