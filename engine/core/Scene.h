#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return true; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object in creation (scene) order, children included.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int rootCount() const;

    // While loading, components are created without hooks; EndLoad then runs
    // Awake and OnEnable for every active object in scene order.
    void BeginLoad() { loading_ = true; }
    void EndLoad();
    bool loading() const { return loading_; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    Scene(World& w, std::string name, int buildIndex);
    World* world_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    bool loading_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
