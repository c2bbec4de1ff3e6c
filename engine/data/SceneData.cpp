/*
 * Connects a world to its content: a prefab loader, a fallback loader for data assets, a resolver
 * that turns a scene name into a builder, and the build list from build.json. The resolver and the
 * build list share one name check and one path rule, so a name leads to the same file through
 * either. Builders open their scene file only when run, so a listed scene whose file is absent
 * fails on load, not while the list is read.
 */
#include "engine/data/SceneData.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/DataAssets.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneFile.h"

namespace engine::data {

namespace {

// Scene names map to files under content/scenes; they may name sub-folders
// but never leave the folder.
bool UsableSceneName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    // Compares whole path parts: "Level..2" passes, while "a/../b" is refused although it would
    // stay inside the folder.
    for (auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

std::string ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }

std::shared_ptr<void> LoadPrefab(const std::string& fullPath, const std::string& assetPath) {
    const std::string label = FileLabel(assetPath);
    auto p = Prefab::FromJson(ReadJsonFile(fullPath, label), label);
    p->assetPath = assetPath;
    // The name is the file name without folder or extension: "prefabs/Cup.json" gives "Cup".
    p->name = std::filesystem::path(assetPath).stem().string();
    return p;
}

void ReadBuildList(World& w) {
    const std::string& root = w.app.contentPath;
    std::filesystem::path file = root.empty() ? std::filesystem::path("build.json") : std::filesystem::path(root) / "build.json";
    std::error_code ec;
    // With the error_code overload a failed probe does not throw; it counts as no list.
    if (!std::filesystem::exists(file, ec)) return;
    const std::string label = FileLabel("build.json");
    try {
        Json doc = ReadJsonFile(file.string(), label);
        if (!doc.is_object()) throw LoadError(label + ": expected a JSON object");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "format" && it.key() != "scenes") throw LoadError(label + ": unknown key \"" + it.key() + "\"");
        // The contains test must come first: operator[] on a non-const document would insert a
        // null under a missing key.
        if (!doc.contains("format") || doc["format"] != kFormatVersion)
            throw LoadError(label + ": unknown format version " + (doc.contains("format") ? doc["format"].dump() : "(none)") +
                            " (this build reads version " + std::to_string(kFormatVersion) + ")");
        const Json& scenes = doc.contains("scenes") ? doc["scenes"] : Json::array();
        if (!scenes.is_array()) throw LoadError(label + ": \"scenes\" must be an array of scene names");
        // Scenes are added as the loop goes, so a bad entry at index 2 leaves entries 0 and 1 in
        // the build list and drops the rest.
        for (size_t i = 0; i < scenes.size(); ++i) {
            if (!scenes[i].is_string() || !UsableSceneName(scenes[i].get<std::string>()))
                throw LoadError(label + ": scenes[" + std::to_string(i) + "] is not a scene name: " + scenes[i].dump());
            const std::string name = scenes[i].get<std::string>();
            w.AddScene(name, SceneFileBuilder(ScenePath(name)));
        }
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

}  // namespace

void InstallSceneData(World& w) {
    Assets::RegisterLoader(std::type_index(typeid(Prefab)), LoadPrefab);
    Assets::SetFallbackLoader(LoadDataAsset);
    w.SetSceneResolver([](const std::string& name) -> SceneBuilder {
        // An empty builder tells the world that this name has no scene file.
        if (!UsableSceneName(name) || !Assets::Exists(ScenePath(name))) return {};
        return SceneFileBuilder(ScenePath(name));
    });
    ReadBuildList(w);
}

}  // namespace engine::data
