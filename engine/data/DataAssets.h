#pragma once
// Data assets: JSON files of a registered class derived from engine::Asset,
// loaded once per world and shared by every reference (through Assets::Load,
// or a field holding {"asset": "data/Level1.json"}).
//
// {"format": 1, "type": "LevelData", "name": "Level 1", "fields": {"sceneName": "RoomA", ...}}
//
// "name" is optional (default: the file name without extension). Fields are
// read as in scene files; a data asset may hold other assets but no scene
// references. A field declared with a base class may hold a file of a
// derived class.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Reflect.h"

namespace engine::data {

// The fallback loader of engine::Assets: nullptr for types that are not data
// assets; throws LoadError naming the file and the field for a refused file.
std::shared_ptr<void> LoadDataAsset(std::type_index type, const std::string& fullPath, const std::string& assetPath);

// The asset as a data-asset document (references to scene objects are null).
Json SaveDataAssetJson(const Asset& asset);

}  // namespace engine::data
