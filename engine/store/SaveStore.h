#pragma once
// The typed save store: bool, int, long, double, string and date-time
// values by key, in save.json of the data folder (StoreDataFolder()). Each
// value keeps its kind: loading a key as another kind gives the default.
// Changes are written when the frame ends and on Flush(); whatever was saved
// after the last of those is lost if the process dies (a world destroyed
// without a frame end counts as that).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Application.h"

namespace engine {

class SaveStore {
public:
    static void SaveBool(std::string_view key, bool value);
    static bool LoadBool(std::string_view key, bool defaultValue = false);
    static void SaveInt(std::string_view key, int value);
    static int LoadInt(std::string_view key, int defaultValue = 0);
    static void SaveLong(std::string_view key, int64_t value);
    static int64_t LoadLong(std::string_view key, int64_t defaultValue = 0);
    static void SaveDouble(std::string_view key, double value);
    static double LoadDouble(std::string_view key, double defaultValue = 0.0);
    static void SaveString(std::string_view key, std::string_view value);
    static std::string LoadString(std::string_view key, std::string_view defaultValue = "");
    static void SaveDateTime(std::string_view key, DateTime value);
    static DateTime LoadDateTime(std::string_view key, DateTime defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Writes now; false when the file could not be written (logged; retried
    // at the next frame end).
    static bool Flush();
    static std::string FilePath();
};

}  // namespace engine
