#pragma once
// The stores of the current world. Each store is read from the data folder
// on first access and written when a frame ends after it changed (or when
// the game flushes it); nothing is written when the world is destroyed.
#include <string>

#include "engine/core/World.h"
#include "engine/store/StoreFile.h"

namespace engine {

class StoreSystem : public System {
public:
    StoreFile& prefs() { return prefs_; }
    StoreFile& save() { return save_; }

    void EndOfFrame() override;
    // After the other systems, so that their end-of-frame writes go out too.
    int Order() const override { return 1000; }

private:
    StoreFile prefs_{"Prefs", "prefs.json"};
    StoreFile save_{"SaveStore", "save.json"};
};

// Folder of the store files: Application::persistentDataPath(), or when it
// is empty $XDG_DATA_HOME/restore-game (~/.local/share/restore-game).
std::string StoreDataFolder();

}  // namespace engine
