/*
 * Makes live copies of prefabs and of existing objects, both by way of a scene document. A prefab
 * already holds its document; a clone is first written to one by SceneWriter and then built from
 * it. Each Instantiate runs in the same order: build, place if a position is given, then wake.
 * Waking comes last so that hooks see the final fields, references and position.
 */
#include "engine/data/Prefab.h"

#include "engine/core/World.h"
#include "engine/data/SceneBuild.h"
#include "engine/data/SceneFile.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::FromJson(Json doc, std::string label) {
    data::detail::CheckDocument(doc, label);
    // CheckDocument has already made sure that "objects" is an array if present, so size() counts
    // root objects; a missing key counts as 0 and is refused.
    size_t roots = doc.contains("objects") ? doc["objects"].size() : 0;
    if (roots != 1)
        throw LoadError(label + ": a prefab has exactly one root object, found " + std::to_string(roots));
    auto p = std::make_shared<Prefab>();
    p->document = std::move(doc);
    p->label = std::move(label);
    return p;
}

namespace {

Scene& TargetScene(Transform* parent) {
    return parent ? parent->gameObject().scene() : World::Current().activeScene();
}

// Builds the one root of `doc`; the caller places it, then wakes it.
std::vector<GameObject*> Build(const Json& doc, const std::string& label, Transform* parent,
                               const std::vector<Ref<Object>>* externals) {
    data::detail::BuildOptions o;
    o.scene = &TargetScene(parent);
    o.parent = parent;
    o.externals = externals;
    o.singleRoot = true;
    return data::detail::BuildObjects(doc, label, o);
}

GameObject& Wake(const std::vector<GameObject*>& made) {
    // The builder lists a parent before its children, and singleRoot guarantees one root, so the
    // front element exists and is the root.
    GameObject& root = *made.front();
    // While its scene is loading, the scene's EndLoad wakes it with the rest.
    if (!root.scene().loading()) data::detail::ActivateObjects(made);
    return root;
}

std::vector<GameObject*> BuildPrefab(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) throw MissingReference("The Object you want to instantiate is null.");
    return Build(prefab->document, prefab->label, parent, nullptr);
}

std::vector<GameObject*> BuildClone(GameObject& original, Transform* parent) {
    if (!original.alive()) throw MissingReference("The Object you want to instantiate is null.");
    // Clone mode writes references to things outside the subtree as numbered entries in
    // externals(). Build receives a pointer to that list, so the writer has to live until Build
    // returns.
    data::detail::SceneWriter w(true);
    Json doc = w.Write({&original});
    doc["objects"][0]["name"] = original.name + "(Clone)";
    auto made = Build(doc, "copy of \"" + original.name + "\"", parent, &w.externals());
    // The document holds local values, which a copy without a parent would take as world values.
    // For an original at local x 2 under a parent at x 10, the copy is built at 2 and moved here
    // to 12. Scale is not adjusted.
    if (!parent) {
        made.front()->transform().SetPosition(original.transform().position());
        made.front()->transform().SetRotation(original.transform().rotation());
    }
    return made;
}

void Place(GameObject& root, Vector3 position, Quaternion rotation) {
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
}

}  // namespace

GameObject& Instantiate(std::shared_ptr<Prefab> prefab, Transform* parent) { return Wake(BuildPrefab(prefab, parent)); }

GameObject& Instantiate(std::shared_ptr<Prefab> prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    auto made = BuildPrefab(prefab, parent);
    Place(*made.front(), position, rotation);
    return Wake(made);
}

GameObject& Instantiate(GameObject& original, Transform* parent) { return Wake(BuildClone(original, parent)); }

GameObject& Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    auto made = BuildClone(original, parent);
    Place(*made.front(), position, rotation);
    return Wake(made);
}

namespace data {

Component& InstantiateComponent(Component& original, Transform* parent) {
    GameObject& from = original.gameObject();
    // The n-th component of its exact class on the original is the n-th on the copy.
    const std::type_info& type = typeid(original);
    // A Transform needs no registration here because it is written under the object's own
    // "transform" key rather than as a component.
    if (!dynamic_cast<Transform*>(&original) && !TypeRegistry::Find(std::type_index(type)))
        throw LoadError("copy of \"" + from.name + "\": " + original.TypeName() + " is not registered and cannot be copied");
    auto sameType = [&](const std::unique_ptr<Component>& p) {
        const Component& c = *p;
        return typeid(c) == type;
    };
    int nth = 0;
    for (auto& c : from.components()) {
        if (c.get() == &original) break;
        if (sameType(c)) ++nth;
    }
    GameObject& copy = Instantiate(from, parent);
    // If the original is the second of its class, nth is 1: the first match compares 1 with 0 and
    // lowers it to 0, the second match is returned. The type test comes first, so other classes
    // don't count.
    for (auto& c : copy.components())
        if (sameType(c) && nth-- == 0) return *c;
    throw LoadError("copy of \"" + from.name + "\": its " + original.TypeName() + " was not copied");
}

}  // namespace data

ENGINE_REGISTER_TYPE(Prefab, "Prefab")

}  // namespace engine
