// The game's executable: the desktop window by default, or the headless
// player (--headless: fixed frame step, no window, no sound device).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneData.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSystem.h"
#include "game/Ads/Bootstrapper3rd.h"
#ifdef GAME_HAVE_SDL
#include "engine/backend/sdl/Desktop.h"
#endif

namespace {

// Parse fills this from the command line and main reads it. An empty string means "not given":
// dataDir then falls back to the engine's store folder, contentDir to DefaultContentDir, and scene
// to the front of the build list.
struct Options {
    std::string dataDir;
    std::string contentDir;
    std::string scene;
    int frames = -1;          // -1: until the game quits (headless: 600)
    bool headless = false;
#ifdef GAME_HAVE_SDL
    engine::sdl::DesktopOptions desktop;
#endif
};

// Walks up from the executable's real folder until a parent holds content/scenes. For
// /src/build/app/restore_game with scenes in /src/content it tries /src/build/app, /src/build,
// then /src, and returns /src/content. The root folder itself is not tried.
std::string DefaultContentDir(const char* argv0) {
    namespace fs = std::filesystem;
    // With an error code canonical does not throw: a failure, such as a bare program name that is
    // not in the working folder, gives an empty path. The loop then does not run and the relative
    // "content" is returned.
    std::error_code ec;
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "content" / "scenes", ec)) return (p / "content").string();
    return "content";
}

void Usage() {
    std::puts(
        "usage: restore_game [--data-dir DIR] [--content-dir DIR] [--scene NAME] [--frames N]\n"
        "                    [desktop options]\n"
        "  --data-dir DIR     where progress and settings are kept\n"
        "  --content-dir DIR  the scenes and assets (default: the content/ folder of the checkout)\n"
        "  --scene NAME       start from this scene instead of the first of the build list\n"
        "  --frames N         frames to run before quitting (headless default: 600)");
#ifdef GAME_HAVE_SDL
    std::puts(engine::sdl::DesktopOptionsHelp());
#else
    std::puts("  --headless         run without a window (this build has no window)");
#endif
}

// Returns false after the reason is printed, which main turns into exit code 2 before a World
// exists. --help ends the process here with code 0.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it: in "--frames 50"
        // the 50 is not read again as an option. A missing value gives null, which the callers
        // test before using it.
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") { Usage(); std::exit(0); }
        const char* v = nullptr;
        if (a == "--data-dir") { if (!(v = next("a folder"))) return false; o.dataDir = v; continue; }
        if (a == "--content-dir") { if (!(v = next("a folder"))) return false; o.contentDir = v; continue; }
        if (a == "--scene") { if (!(v = next("a scene name"))) return false; o.scene = v; continue; }
        if (a == "--frames") { if (!(v = next("a number"))) return false; o.frames = std::atoi(v); continue; }
#ifdef GAME_HAVE_SDL
        std::string err;
        // A result that is neither Taken nor Error falls through to the unknown-option message
        // below.
        auto r = engine::sdl::ParseDesktopOption(argc, argv, i, o.desktop, err);
        if (r == engine::sdl::OptionResult::Taken) continue;
        if (r == engine::sdl::OptionResult::Error) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return false;
        }
#else
        if (a == "--headless") { o.headless = true; continue; }
#endif
        std::fprintf(stderr, "unknown option: %s\n", a.c_str());
        Usage();
        return false;
    }
    return true;
}

#ifndef GAME_HAVE_SDL
// The fixed-step loop of a build without a window.
void RunHeadless(engine::World& world, int frames) {
    const float step = 1.0f / 120.0f;
    // A count of zero or less means no limit, leaving the quit request as the way out. The request
    // is tested after the step, so the frame that asks to quit still runs in full. At 1/120 s a
    // step, 600 frames are 5 seconds of game time.
    for (int f = 0; frames <= 0 || f < frames; ++f) {
        world.Step(step);
        if (engine::Application::quitRequested()) break;
    }
}
#endif

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    engine::World world;
    engine::Application::SetPersistentDataPath(opt.dataDir.empty() ? engine::StoreDataFolder() : opt.dataDir);
    engine::Application::SetContentPath(opt.contentDir.empty() ? DefaultContentDir(argv[0]) : opt.contentDir);
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    engine::Log::Info("Data folder " + engine::Application::persistentDataPath());

    engine::data::InstallSceneData(world);
    world.sceneLoaded.Add([](engine::Scene& s, engine::LoadSceneMode mode) {
        engine::Log::Info(engine::Format("Scene loaded: {0}{1}", s.name(),
                                         mode == engine::LoadSceneMode::Additive ? " (additive)" : ""));
    });
    world.sceneUnloaded.Add([](engine::Scene& s) { engine::Log::Info("Scene unloaded: " + s.name()); });

    // Boot: the service kit first, then the first scene of the build list
    // (which loader the game starts with is the scene list's choice).
    Bootstrapper3rd::Execute();
    std::string first = opt.scene;
    // "Boot" stands in when the build list is empty, where front() would be undefined.
    if (first.empty()) first = world.buildList().empty() ? "Boot" : world.buildList().front();
    engine::Log::Info("Loading scene " + first);
    engine::SceneManager::LoadScene(first);

    int rc = 0;
#ifdef GAME_HAVE_SDL
    engine::sdl::DesktopOptions& d = opt.desktop;
    if (opt.frames >= 0) d.maxFrames = opt.frames;
    // The 600-frame default needs a headless run with no frame count, no input script and no
    // screenshot frame; otherwise maxFrames stays as the options set it.
    if (d.headless && opt.frames < 0 && d.scriptIn.empty() && d.screenshotFrame < 0) d.maxFrames = 600;
    rc = engine::sdl::RunDesktop(world, d);
    if (rc == 1) {
        // No display here: the game still runs, without a window.
        engine::Log::Warning("No window could be opened; running headless for 600 frames.");
        d.headless = true;
        // A positive limit survives the retry.
        if (d.maxFrames <= 0) d.maxFrames = 600;
        rc = engine::sdl::RunDesktop(world, d);
    }
#else
    RunHeadless(world, opt.frames < 0 ? 600 : opt.frames);
#endif
    // A normal exit keeps everything set, even in the last frame.
    engine::Prefs::Save();
    engine::SaveStore::Flush();
    engine::Log::Info(engine::Format("Stopped after {0} frames in scene {1}.", world.time.frameCount,
                                     engine::SceneManager::GetActiveScene().name()));
    return rc;
}
