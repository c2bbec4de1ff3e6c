/*
 * Finds or loads assets by type and path. Load looks in the current world's cache first, then
 * calls the loader registered for the type, or the fallback if there is none, and caches the
 * result. Loaders are shared by the whole process, while cached instances belong to one world.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {
std::map<std::type_index, AssetLoader>& Loaders() {
    static std::map<std::type_index, AssetLoader> l;
    return l;
}
std::function<std::shared_ptr<void>(std::type_index, const std::string&, const std::string&)>& Fallback() {
    static std::function<std::shared_ptr<void>(std::type_index, const std::string&, const std::string&)> f;
    return f;
}
// The type is part of the key, so one path loaded as two types gives two instances. The cache
// holds strong pointers and keeps its assets alive.
struct AssetCache : System {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items;
};
}  // namespace

void Assets::RegisterLoader(std::type_index type, AssetLoader loader) { Loaders()[type] = std::move(loader); }

void Assets::SetFallbackLoader(
    std::function<std::shared_ptr<void>(std::type_index, const std::string&, const std::string&)> loader) {
    Fallback() = std::move(loader);
}

std::string Assets::FullPath(const std::string& assetPath) {
    const std::string& root = Application::contentPath();
    // Absolute paths, and any path while no content folder is set, pass through unchanged.
    if (root.empty() || (!assetPath.empty() && assetPath[0] == '/')) return assetPath;
    return (std::filesystem::path(root) / assetPath).string();
}

bool Assets::Exists(const std::string& assetPath) {
    std::error_code ec;
    // With the error code a failed lookup returns false and does not throw.
    return std::filesystem::exists(FullPath(assetPath), ec);
}

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& assetPath) {
    auto& cache = World::Current().GetSystem<AssetCache>().items;
    auto key = std::make_pair(type, assetPath);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Keep asset paths inside the content folder.
    std::filesystem::path rel(assetPath);
    // Compares whole path parts, so "a/../b" is refused but "a..b" is allowed.
    for (auto& part : rel)
        if (part == "..") throw std::runtime_error("asset path leaves the content folder: " + assetPath);
    std::string full = FullPath(assetPath);
    std::shared_ptr<void> asset;
    auto l = Loaders().find(type);
    if (l != Loaders().end()) asset = l->second(full, assetPath);
    else if (Fallback()) asset = Fallback()(type, full, assetPath);
    if (!asset) throw std::runtime_error("no loader for asset " + assetPath);
    cache[key] = asset;
    return asset;
}

void Assets::Put(std::type_index type, const std::string& assetPath, std::shared_ptr<void> asset) {
    // Replaces an earlier entry; code already holding the old instance keeps it.
    World::Current().GetSystem<AssetCache>().items[{type, assetPath}] = std::move(asset);
}

}  // namespace engine
