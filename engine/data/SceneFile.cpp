/*
 * Turns JSON text into objects of a Scene and writes objects back as JSON. Loading goes from path
 * to label, text and parsed document, then to BuildObjects; saving hands the root objects to a
 * SceneWriter with clone mode off.
 */
#include "engine/data/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/data/SceneBuild.h"

namespace engine::data {

std::string FileLabel(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return "content/" + path;
}

Json ReadJsonFile(const std::string& fullPath, const std::string& label) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw LoadError(label + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string what = e.what();
        // If the marker is missing, the whole message is kept; otherwise end + 2 skips both the
        // bracket and the space.
        auto end = what.find("] ");
        throw LoadError(label + ": malformed JSON: " + (end == std::string::npos ? what : what.substr(end + 2)));
    }
}

void LoadSceneJson(const Json& doc, Scene& scene, const std::string& label) {
    // A caller that already began a load also ends it, so hooks wait until everything it loads is
    // in place.
    const bool ownLoad = !scene.loading();
    if (ownLoad) scene.BeginLoad();
    detail::BuildOptions o;
    o.scene = &scene;
    try {
        detail::BuildObjects(doc, label, o);
    } catch (...) {
        // The load must be closed on failure too, or the scene would stay in its loading state.
        if (ownLoad) scene.EndLoad();   // nothing of the file is left to wake
        throw;
    }
    if (ownLoad) scene.EndLoad();
}

void LoadSceneFile(const std::string& path, Scene& scene) {
    const std::string label = FileLabel(path);
    LoadSceneJson(ReadJsonFile(Assets::FullPath(path), label), scene, label);
}

SceneBuilder SceneFileBuilder(const std::string& path) {
    // The path is captured by value because the builder may run long after this call returns.
    return [path](Scene& s) { LoadSceneFile(path, s); };
}

Json SaveSceneJson(Scene& scene) {
    detail::SceneWriter w(false);
    return w.Write(scene.GetRootGameObjects());
}

Json SaveObjectJson(GameObject& root) {
    detail::SceneWriter w(false);
    return w.Write({&root});
}

}  // namespace engine::data
