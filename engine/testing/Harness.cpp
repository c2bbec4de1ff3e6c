/*
 * Builds a repeatable world for a test and steps it by hand. MakeWorld resets the seed and the
 * clock, creates the world, points it at the data folder and runs the registered hooks last, so
 * they find a finished world; the constructor and Restart both go through it.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/data/SceneData.h"
#include "engine/device/DeviceSystem.h"

namespace engine::testing {

namespace {
std::vector<Harness::WorldHook>& Hooks() {
    // Created on first use, so hooks can be registered from static initializers in other source
    // files, whatever order those run in.
    static std::vector<Harness::WorldHook> h;
    return h;
}
}  // namespace

void Harness::AddWorldHook(WorldHook h) { Hooks().push_back(h); }

Harness::Harness(HarnessOptions o) : options_(std::move(o)) {
    if (options_.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated
        // buffer.
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
        dataDir_ = buf.data();
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    log_ = std::make_unique<LogCapture>();
    MakeWorld();
}

Harness::~Harness() {
    world_.reset();
    Log::SetEcho(true);
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::MakeWorld() {
    Log::SetEcho(options_.echoLog);
    Random::InitState(options_.seed);
    Clock::Reset();
    world_ = std::make_unique<World>();
    Application::SetPersistentDataPath(dataDir_);
    const char* content = std::getenv("GAME_CONTENT_DIR");
    if (content) Application::SetContentPath(content);
    data::InstallSceneData(*world_);
    for (auto h : Hooks()) h(*this);
}

Scene& Harness::NewScene(const std::string& name) {
    Scene& s = world_->CreateScene(name);
    world_->SetActiveScene(s);
    return s;
}

void Harness::RegisterScene(const std::string& name, SceneBuilder builder) { world_->AddScene(name, std::move(builder)); }

void Harness::StepFrame(float dt) { world_->Step(dt); }

void Harness::StepFrames(int n) {
    for (int i = 0; i < n; ++i) world_->Step(options_.frameStep);
}

void Harness::AdvanceSeconds(float seconds) {
    double want = seconds + carry_;
    // Rounds up to whole frames and keeps the surplus as a negative carry. With a step of 0.25,
    // 0.3 seconds run 2 frames and carry -0.2; another 0.3 leaves 0.1 and runs 1. The 1e-6 keeps a
    // ratio such as 12.0000004 from costing a 13th frame.
    int frames = static_cast<int>(std::ceil(want / options_.frameStep - 1e-6));
    if (frames < 0) frames = 0;
    carry_ = want - frames * static_cast<double>(options_.frameStep);
    StepFrames(frames);
}

AudioRecord& Harness::audio() {
    AudioRecord* r = world_->GetSystem<AudioSystem>().record();
    if (!r) throw std::runtime_error("the audio backend keeps no record");
    return *r;
}

VibrationRecord& Harness::vibration() { return world_->GetSystem<DeviceSystem>().vibration; }

// try_emplace builds a script only for a new finger, so a later call finds the same position and
// down state.
TouchScript& Harness::touch(int finger) { return touches_.try_emplace(finger, *this, finger).first->second; }

void Harness::Restart() {
    // Destroyed first, because the assignment in MakeWorld would otherwise build the new world
    // while the old one still exists.
    world_.reset();
    MakeWorld();
}

}  // namespace engine::testing
