#pragma once
// The platform preference store: int, float and string values by key, in
// prefs.json of the data folder (StoreDataFolder()).
// Changes are written when the frame ends and on Save(); whatever was set
// after the last of those is lost if the process dies (a world destroyed
// without a frame end counts as that).
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes now; false when the file could not be written (logged; retried
    // at the next frame end).
    static bool Save();
    static std::string FilePath();
};

}  // namespace engine
