#pragma once
// Scene data in a world: scenes by name, prefabs, data assets.
#include "engine/core/World.h"

namespace engine::data {

// Makes SceneManager::LoadScene("Name") find content/scenes/Name.json, adds
// the scenes listed in content/build.json ({"format": 1, "scenes": [...]},
// optional) to the build list in that order, and installs the prefab and
// data-asset loaders. Call once per world, after the content path is set;
// every test harness world gets it on its own.
void InstallSceneData(World& w);

}  // namespace engine::data
