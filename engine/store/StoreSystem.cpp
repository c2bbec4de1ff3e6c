/*
 * Writes the changed stores at the end of each frame and works out which folder their files live
 * in.
 */
#include "engine/store/StoreSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

void StoreSystem::EndOfFrame() {
    // A failed Flush leaves its store dirty, so the result can be ignored here: the next frame
    // tries again.
    prefs_.Flush();
    save_.Flush();
}

namespace {
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // pw_dir points into buf, so it is copied into the returned string before buf goes away.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}
}  // namespace

std::string StoreDataFolder() {
    const std::string& set = Application::persistentDataPath();
    if (!set.empty()) return set;
    // A relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/restore-game";
    std::string home = HomeFolder();
    if (home.empty()) return "restore-game";
    return home + "/.local/share/restore-game";
}

}  // namespace engine
