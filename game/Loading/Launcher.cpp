/*
 * Sets a target of 120 frames per second, then asks the level manager for a scene to load; with no
 * manager or no scene, nothing is loaded.
 */
#include "game/Loading/Launcher.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/GameCore/LevelManager.h"
#include "game/Loading/LoadingScreen.h"

void Launcher::Awake() { engine::Application::SetTargetFrameRate(120); }

void Launcher::Start() {
    LevelManager* levels = LevelManager::Instance.get();
    if (!levels) {
        engine::Log::Error("[Launcher] No LevelManager: nothing to load");
        return;
    }
    auto scene = levels->GetSceneToOpen();
    if (!scene) return;
    LoadingScreen& screen = LoadingScreen::Instance();
    // The routine runs on the screen, not on this component, and reads minLoadTime there, so the
    // field is set first.
    screen.minLoadTime = static_cast<float>(minLoadTime);
    screen.StartRoutine(screen.LoadSceneRoutine(*scene, InterPlacementID::Inter_Open));
}

void Launcher::Reflect(engine::TypeInfo<Launcher>& t) {
    t.Base<engine::Component>();
    t.Field("minLoadTime", &Launcher::minLoadTime);
}

ENGINE_REGISTER_TYPE(Launcher, "Launcher")
