/*
 * Forwards each static call to the save file held by the current world's StoreSystem, keeping no
 * state here. The C++ type passed to Set fixes a value's kind, so each Load method must ask for
 * exactly the type its Save method stores.
 */
#include "engine/store/SaveStore.h"

#include "engine/store/StoreSystem.h"

namespace engine {

namespace {
// Not cached, because the file belongs to a world and the current world can change.
StoreFile& F() { return World::Current().GetSystem<StoreSystem>().save(); }
}  // namespace

void SaveStore::SaveBool(std::string_view key, bool value) { F().Set(key, value); }
bool SaveStore::LoadBool(std::string_view key, bool defaultValue) { return F().Get<bool>(key, defaultValue); }
void SaveStore::SaveInt(std::string_view key, int value) { F().Set(key, static_cast<int32_t>(value)); }
int SaveStore::LoadInt(std::string_view key, int defaultValue) { return F().Get<int32_t>(key, defaultValue); }
// Stored as int64_t, a different kind from SaveInt's int32_t: after SaveInt of 5, LoadLong on that
// key gives its default, not 5.
void SaveStore::SaveLong(std::string_view key, int64_t value) { F().Set(key, value); }
int64_t SaveStore::LoadLong(std::string_view key, int64_t defaultValue) {
    return F().Get<int64_t>(key, defaultValue);
}
void SaveStore::SaveDouble(std::string_view key, double value) { F().Set(key, value); }
double SaveStore::LoadDouble(std::string_view key, double defaultValue) {
    return F().Get<double>(key, defaultValue);
}
void SaveStore::SaveString(std::string_view key, std::string_view value) { F().Set(key, std::string(value)); }
std::string SaveStore::LoadString(std::string_view key, std::string_view defaultValue) {
    return F().Get<std::string>(key, std::string(defaultValue));
}
void SaveStore::SaveDateTime(std::string_view key, DateTime value) { F().Set(key, value); }
DateTime SaveStore::LoadDateTime(std::string_view key, DateTime defaultValue) {
    return F().Get<DateTime>(key, defaultValue);
}
bool SaveStore::HasKey(std::string_view key) { return F().Has(key); }
void SaveStore::DeleteKey(std::string_view key) { F().Delete(key); }
bool SaveStore::Flush() { return F().Flush(); }
std::string SaveStore::FilePath() { return F().path(); }

}  // namespace engine
