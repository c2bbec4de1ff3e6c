#pragma once
// The object builder and writer behind scene files, prefabs and clones.
// Not for game code: use SceneFile.h and Prefab.h.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"

namespace engine::data::detail {

struct BuildOptions {
    Scene* scene = nullptr;        // where the objects go
    Transform* parent = nullptr;   // roots go under this one
    // Clone mode: "@n" references name these objects outside the cloned subtree.
    const std::vector<Ref<Object>>* externals = nullptr;
    bool singleRoot = false;       // prefabs and clones have exactly one root
};

// Checks the document's version and keys. Throws LoadError naming `label`.
void CheckDocument(const Json& doc, const std::string& label);

// Builds every object of a scene document, every reference resolved, no hook
// run. On any error nothing stays behind and a LoadError names file, object
// and field. Returns every object made, in scene order (roots among them).
std::vector<GameObject*> BuildObjects(const Json& doc, const std::string& label, const BuildOptions& o);

// The hooks of objects made at run time: Awake and OnEnable for every active
// one, in scene order (what Scene::EndLoad does for a whole scene).
void ActivateObjects(const std::vector<GameObject*>& made);

// Writes objects and their subtrees as a scene document.
class SceneWriter : public WriteContext {
public:
    explicit SceneWriter(bool cloneMode) : clone_(cloneMode) {}
    Json Write(const std::vector<GameObject*>& roots);
    Json RefOf(const Object* o) override;
    Json AssetOf(const Asset* a) override;
    // Clone mode: the objects "@n" references stand for.
    const std::vector<Ref<Object>>& externals() const { return externals_; }

private:
    void Collect(GameObject& g);
    Json WriteObject(GameObject& g);
    bool clone_;
    std::unordered_map<const GameObject*, std::string> ids_;
    std::unordered_set<std::string> used_;
    std::unordered_map<const Object*, int> externalIndex_;
    std::vector<Ref<Object>> externals_;
};

// The registered field `name` of `d` or its bases, and the class that owns it.
const FieldInfo* FindFieldOwner(const TypeDesc& d, const std::string& name, const TypeDesc** owner);

// "steps[0].target" from a ReadContext path.
std::string JoinPath(const std::vector<std::string>& path);

}  // namespace engine::data::detail
