#pragma once
// Prefabs and clones. A prefab is a scene file with exactly one root object
// (content/prefabs/NAME.json by custom), held by fields as
// {"asset": "prefabs/NAME.json"} or loaded with Assets::Load<Prefab>(path).
//
// Instantiate builds the copy with every field and reference in place, then
// runs Awake and OnEnable for its active objects, as for an object made at
// run time; Start follows on the next frame. Without a parent the copy goes
// into the active scene. References inside the copied subtree point to the
// copy; references outside it are kept.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Reflect.h"

namespace engine {

class Prefab : public Asset {
public:
    Json document;       // a scene document with one root object
    std::string label;   // names the prefab in errors

    // Checks the version and the single root; throws LoadError.
    static std::shared_ptr<Prefab> FromJson(Json doc, std::string label);
};

// The prefab's root keeps its own transform as local to `parent` (as world
// values without one). Throws LoadError when the prefab's data is refused
// (nothing is made then) and MissingReference for a null prefab.
GameObject& Instantiate(std::shared_ptr<Prefab> prefab, Transform* parent = nullptr);
GameObject& Instantiate(std::shared_ptr<Prefab> prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// A copy of `original` and its subtree, named "<name>(Clone)". Without a
// parent it takes the original's world position and rotation; under one it
// keeps the original's local values. Components of unregistered classes are
// not copied (a warning says so).
GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace data {
// The copy's counterpart of `original`, a component of a cloned object.
Component& InstantiateComponent(Component& original, Transform* parent);
}  // namespace data

// Copies the component's object; returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(T& original, Transform* parent = nullptr) {
    return dynamic_cast<T&>(data::InstantiateComponent(original, parent));
}

}  // namespace engine
