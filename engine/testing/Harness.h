#pragma once
// A fresh world for one test: headless, fixed frame step, stores in a
// temporary folder, the log captured.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSystem.h"
#include "engine/testing/InputScript.h"

namespace engine::testing {

struct HarnessOptions {
    float frameStep = 1.0f / 120.0f;
    std::string dataDir = {};   // empty: a new temporary folder, removed afterwards
    bool echoLog = false;       // also print the log to stderr
    uint32_t seed = 1;
};

class Harness {
public:
    explicit Harness(HarnessOptions o = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    // An empty scene, made active.
    Scene& NewScene(const std::string& name);
    // Adds a scene to the build list, built by code.
    void RegisterScene(const std::string& name, SceneBuilder builder);

    void StepFrame() { StepFrame(options_.frameStep); }
    void StepFrame(float unscaledDelta);
    void StepFrames(int n);
    // Whole frames of the frame step covering `seconds` of unscaled time.
    void AdvanceSeconds(float seconds);
    float frameStep() const { return options_.frameStep; }
    void SetFrameStep(float s) { options_.frameStep = s; }

    LogCapture& log() { return *log_; }
    // Scripted input (engine/testing/InputScript.h says which frame sees what).
    TouchScript& touch(int finger);
    MouseScript& mouse() { return mouse_; }
    // Every call the audio sources made (the headless audio backend's record).
    AudioRecord& audio();
    // Every vibration pulse, with its time.
    VibrationRecord& vibration();
    const std::string& dataDir() const { return dataDir_; }

    // A new process on the same data folder: the world and everything in
    // memory go, what the stores flushed stays.
    void Restart();

    // Modules add what they need to a fresh world through these hooks
    // (called after each world is created, in registration order).
    using WorldHook = void (*)(Harness&);
    static void AddWorldHook(WorldHook h);

private:
    void MakeWorld();
    HarnessOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<World> world_;
    double carry_ = 0;
    std::map<int, TouchScript> touches_;
    MouseScript mouse_{*this};
};

}  // namespace engine::testing
