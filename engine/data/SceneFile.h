#pragma once
// Scene files: content/scenes/NAME.json.
//
// {
//   "format": 1,
//   "objects": [                                  // root objects, in scene order
//     {
//       "id": "sponge",                           // unique in the file, required
//       "name": "Sponge",                         // default: the id
//       "tag": "Untagged", "layer": 0, "active": true,
//       "transform": {"position": [x, y, z], "rotation": 30 or [x, y, z], "scale": [x, y, z]},
//       "components": [
//         {"type": "DragController", "enabled": true, "cooldown": 0.5,
//          "target": {"ref": "dish"},                                // an object
//          "bar": {"ref": "ui", "component": "ProcessStepUI"},       // a component
//          "data": {"asset": "data/Level1.json"},                    // a shared asset
//          "OnCompleteEvent": [{"target": {"ref": "next"}, "component": "Tool",
//                               "method": "Enable", "arg": 1}]}
//       ],
//       "children": [ ... ]                       // nested objects, same shape
//     }
//   ]
// }
//
// A field named like one of the entry's own keys ("type", "enabled",
// "fields") goes into the entry's "fields": {"type": "Filled"} object,
// which may hold any field. The transform is local to the parent object. Children are nested; scene
// order is the order of the file, each object before its children. A
// component reference may add "index": n for the n-th component of that type.
// Every field, enum (by name or number), reference and call is checked
// before anything of the file becomes visible: a bad file loads nothing.
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace engine::data {

inline constexpr int kFormatVersion = 1;

// Reads a scene file (a path under the content folder, or an absolute one)
// into `scene`. Inside Scene::BeginLoad/EndLoad the hooks wait for EndLoad;
// otherwise this begins and ends the load itself. Throws LoadError naming
// the file, the object and the field; then nothing of the file is loaded.
void LoadSceneFile(const std::string& path, Scene& scene);
// The same from a document already in memory; `label` names it in errors.
void LoadSceneJson(const Json& doc, Scene& scene, const std::string& label);
// A builder for World::AddScene / Harness::RegisterScene.
SceneBuilder SceneFileBuilder(const std::string& path);

// Every object of the scene, or one object and its subtree, as a scene
// document. References to objects outside what is written become null.
Json SaveSceneJson(Scene& scene);
Json SaveObjectJson(GameObject& root);

// The whole file as JSON; LoadError "label: ..." when it cannot be read or parsed.
Json ReadJsonFile(const std::string& fullPath, const std::string& label);
// How errors name a file: "content/scenes/Room.json" for "scenes/Room.json".
std::string FileLabel(const std::string& path);

}  // namespace engine::data
