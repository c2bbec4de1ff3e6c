/*
 * Assembles a start-up scene for loading tests and wires its parts together, setting their fields
 * between BeginLoad and EndLoad. The result is a set of plain pointers into objects that the scene
 * owns, so they are good only while those objects exist.
 */
#pragma once
// A boot scene built in code: a level list, the persistent loading screen
// with its canvas and bar, and the launcher.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameCore/LevelManager.h"
#include "game/Loading/Launcher.h"
#include "game/Loading/LoadingScreen.h"

struct BootScene {
    LevelManager* levels = nullptr;
    LoadingScreen* screen = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Image* bar = nullptr;
};

// Gives each level exactly one item, named after its scene: "A" gets the item "A_item". Completing
// that item is thus enough to finish the level. A repeated scene name would repeat the item id as
// well, so keep the names distinct.
inline std::vector<std::shared_ptr<LevelData>> LevelList(const std::vector<std::string>& scenes) {
    std::vector<std::shared_ptr<LevelData>> out;
    for (auto& name : scenes) {
        auto l = std::make_shared<LevelData>();
        l->sceneName = name;
        auto item = std::make_shared<ItemData>();
        item->id = name + "_item";
        l->items.push_back(item);
        out.push_back(l);
    }
    return out;
}

// withLauncher: a Launcher with that minLoadTime starts the load on the first frame.
inline BootScene BuildBoot(engine::Scene& s, const std::vector<std::string>& levelScenes, int launcherMinLoadTime,
                           bool withLauncher = true) {
    BootScene b;
    s.BeginLoad();
    b.levels = &s.CreateObject("LevelManager").AddComponent<LevelManager>();
    b.levels->allLevels = LevelList(levelScenes);
    engine::GameObject& screenObj = s.CreateObject("LoadingScreen");
    b.screen = &screenObj.AddComponent<LoadingScreen>();
    b.canvasObject = &s.CreateObject("LoadingCanvas", &screenObj.transform());
    b.screen->canvas = b.canvasObject->AddComponent<engine::Canvas>();
    b.bar = &s.CreateObject("Bar", &b.canvasObject->transform()).AddComponent<engine::Image>();
    b.bar->type = engine::ImageType::Filled;
    b.screen->progress = *b.bar;
    b.canvasObject->SetActive(false);
    // Without a launcher, launcherMinLoadTime is ignored.
    if (withLauncher) s.CreateObject("Launcher").AddComponent<Launcher>().minLoadTime = launcherMinLoadTime;
    s.EndLoad();
    return b;
}
