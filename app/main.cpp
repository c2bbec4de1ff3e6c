// The game's executable. For now it runs the headless player: fixed frame
// step, no window, no sound device, the log on stderr.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneData.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSystem.h"
#include "game/Ads/Bootstrapper3rd.h"

namespace {

struct Options {
    std::string dataDir;
    std::string contentDir;
    std::string scene;
    int frames = 600;
    bool realtime = false;
};

std::string DefaultContentDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "content" / "scenes", ec)) return (p / "content").string();
    return "content";
}

void Usage() {
    std::puts(
        "usage: restore_game [--headless] [--data-dir DIR] [--content-dir DIR] [--scene NAME]\n"
        "                    [--frames N] [--realtime]\n"
        "  --headless      run without a window (the only mode so far)\n"
        "  --data-dir DIR  where progress and settings are kept\n"
        "  --frames N      frames to run before quitting (0: until the game quits)\n"
        "  --realtime      pace frames at the target frame rate");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") continue;
        if (a == "--realtime") { o.realtime = true; continue; }
        if (a == "--help" || a == "-h") { Usage(); std::exit(0); }
        const char* v = nullptr;
        if (a == "--data-dir") { if (!(v = next("a folder"))) return false; o.dataDir = v; continue; }
        if (a == "--content-dir") { if (!(v = next("a folder"))) return false; o.contentDir = v; continue; }
        if (a == "--scene") { if (!(v = next("a scene name"))) return false; o.scene = v; continue; }
        if (a == "--frames") { if (!(v = next("a number"))) return false; o.frames = std::atoi(v); continue; }
        std::fprintf(stderr, "unknown option: %s\n", a.c_str());
        Usage();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    engine::World world;
    engine::Application::SetPersistentDataPath(opt.dataDir.empty() ? engine::StoreDataFolder() : opt.dataDir);
    engine::Application::SetContentPath(opt.contentDir.empty() ? DefaultContentDir(argv[0]) : opt.contentDir);
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    engine::Log::Info("Headless player: no window yet; data folder " + engine::Application::persistentDataPath());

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
    if (first.empty()) first = world.buildList().empty() ? "Boot" : world.buildList().front();
    engine::Log::Info("Loading scene " + first);
    engine::SceneManager::LoadScene(first);

    const float step = 1.0f / 120.0f;
    for (int f = 0; opt.frames <= 0 || f < opt.frames; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        world.Step(step);
        if (engine::Application::quitRequested()) break;
        if (opt.realtime) std::this_thread::sleep_until(t0 + std::chrono::duration<float>(step));
    }
    // A normal exit keeps everything set, even in the last frame.
    engine::Prefs::Save();
    engine::SaveStore::Flush();
    engine::Log::Info(engine::Format("Stopped after {0} frames in scene {1}.", world.time.frameCount,
                                     engine::SceneManager::GetActiveScene().name()));
    return 0;
}
