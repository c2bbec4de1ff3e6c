#pragma once
// Loading of assets by path under the content folder, cached per world:
// every reference to one path shares one instance.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/World.h"

namespace engine {

using AssetLoader = std::function<std::shared_ptr<void>(const std::string& fullPath, const std::string& assetPath)>;

class Assets {
public:
    // A loader for one asset type (textures, sprites, sounds, data assets ...).
    static void RegisterLoader(std::type_index type, AssetLoader loader);
    // Tried for types without their own loader (the scene-data module's data assets).
    static void SetFallbackLoader(std::function<std::shared_ptr<void>(std::type_index, const std::string& fullPath,
                                                                      const std::string& assetPath)>
                                      loader);
    // Throws std::runtime_error naming the path when the asset cannot be loaded.
    static std::shared_ptr<void> Load(std::type_index type, const std::string& assetPath);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetPath) {
        return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), assetPath));
    }
    // Registers an instance made in code under a path (tests, generated content).
    static void Put(std::type_index type, const std::string& assetPath, std::shared_ptr<void> asset);
    template <class T>
    static void Put(const std::string& assetPath, std::shared_ptr<T> asset) {
        Put(std::type_index(typeid(T)), assetPath, std::static_pointer_cast<void>(std::move(asset)));
    }
    static std::string FullPath(const std::string& assetPath);
    static bool Exists(const std::string& assetPath);
};

}  // namespace engine
