#pragma once
// One key-value file of the data folder: typed values in memory, read from
// JSON on first access, written atomically (temporary file, fsync, rename).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Application.h"

namespace engine {

// The order matches the alternatives of StoreValue.
enum class StoreKind { Bool, Int, Long, Float, Double, String, DateTime };
const char* StoreKindName(StoreKind k);

using StoreValue = std::variant<bool, int32_t, int64_t, float, double, std::string, DateTime>;

template <class T>
constexpr StoreKind StoreKindOf() {
    if constexpr (std::is_same_v<T, bool>) return StoreKind::Bool;
    else if constexpr (std::is_same_v<T, int32_t>) return StoreKind::Int;
    else if constexpr (std::is_same_v<T, int64_t>) return StoreKind::Long;
    else if constexpr (std::is_same_v<T, float>) return StoreKind::Float;
    else if constexpr (std::is_same_v<T, double>) return StoreKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return StoreKind::String;
    else {
        static_assert(std::is_same_v<T, DateTime>, "not a store value type");
        return StoreKind::DateTime;
    }
}

class StoreFile {
public:
    // `label` starts every log line about this store; `fileName` is the
    // file's name inside the data folder.
    StoreFile(std::string label, std::string fileName);

    bool Has(std::string_view key);
    // A key or string value that is not valid UTF-8 is refused (logged).
    void Set(std::string_view key, StoreValue value);
    // The stored value when the key holds a T; otherwise `fallback`. A key of
    // another kind logs one warning per key and kind until the key changes.
    template <class T>
    T Get(std::string_view key, T fallback) {
        const StoreValue* v = Find(key, StoreKindOf<T>());
        return v ? std::get<T>(*v) : fallback;
    }
    void Delete(std::string_view key);
    void Clear();

    // Writes the file if anything changed since the last write. False when
    // the write failed: the values stay in memory and the next call retries.
    bool Flush();

    bool dirty() const { return dirty_; }
    // Full path of the file (resolves the data folder, loading the store).
    const std::string& path();

private:
    void EnsureLoaded();
    void Load();
    void ReportUnreadable(const std::string& reason);
    bool MoveAside(std::string& asideOut, std::string& reason);
    bool Write(std::string& reason);
    const StoreValue* Find(std::string_view key, StoreKind want);

    std::string label_, fileName_, folder_, path_;
    std::map<std::string, StoreValue, std::less<>> values_;
    // Kinds already warned about, per key (bit per StoreKind).
    std::map<std::string, unsigned, std::less<>> warned_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool failing_ = false;        // the last write failed (logged once per run of failures)
    bool unreadableKept_ = false; // an unreadable file could not be moved aside yet
};

}  // namespace engine
