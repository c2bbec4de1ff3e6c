/*
 * Forwards each static call to the preferences file held by the current world's StoreSystem,
 * keeping no state here. Values are stored as int32_t, float or std::string, and each getter asks
 * for the same type its setter used.
 */
#include "engine/store/Prefs.h"

#include "engine/store/StoreSystem.h"

namespace engine {

namespace {
// Looked up on each call, so a change of current world switches the store as well.
StoreFile& F() { return World::Current().GetSystem<StoreSystem>().prefs(); }
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { F().Set(key, static_cast<int32_t>(value)); }
int Prefs::GetInt(std::string_view key, int defaultValue) { return F().Get<int32_t>(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { F().Set(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return F().Get<float>(key, defaultValue); }
void Prefs::SetString(std::string_view key, std::string_view value) { F().Set(key, std::string(value)); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return F().Get<std::string>(key, std::string(defaultValue));
}
bool Prefs::HasKey(std::string_view key) { return F().Has(key); }
void Prefs::DeleteKey(std::string_view key) { F().Delete(key); }
void Prefs::DeleteAll() { F().Clear(); }
bool Prefs::Save() { return F().Flush(); }
std::string Prefs::FilePath() { return F().path(); }

}  // namespace engine
