/*
 * Keeps a table of typed values in memory and mirrors it to one JSON file. Lookups and changes
 * first go through EnsureLoaded, which resolves the path and reads the file once; changes then
 * touch only the map and set dirty_, and Flush turns the map back into text and replaces the file.
 * Each entry is an object whose single member is named after the kind, so the type survives the
 * round trip. An unreadable file is moved aside, and writing waits until that has worked.
 */
#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"

namespace engine {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Indexed by StoreKind, and so by the variant index of StoreValue: the three orders must stay the
// same. The names are also written to disk, so renaming one makes existing files fail to decode.
const char* const kKindNames[] = {"bool", "int", "long", "float", "double", "string", "datetime"};

bool KindFromName(const std::string& name, StoreKind& out) {
    for (int i = 0; i < 7; ++i)
        if (name == kKindNames[i]) {
            out = static_cast<StoreKind>(i);
            return true;
        }
    return false;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        // The lead byte gives the length and the top bits of the code point. E2 82 AC takes the
        // three-byte case, and cp goes 0x2, 0x82, 0x20AC. A stray continuation byte such as 0x82
        // matches no case and is refused.
        if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
        else return false;
        if (n - i < static_cast<size_t>(len)) return false;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point for each length; len is at least 2, so the first two slots only pad.
        // C0 80 decodes to 0, below 0x80, and is refused.
        static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

// Reads errno, so it must run before any other call that may change it, such as close.
std::string Errno(const char* what, const std::string& path) {
    return Format("{0} {1}: {2}", what, path, std::strerror(errno));
}

// JSON has no NaN or infinities; they are written as these strings.
json EncodeReal(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

bool DecodeReal(const json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") out = std::numeric_limits<double>::quiet_NaN();
    else if (s == "Infinity") out = std::numeric_limits<double>::infinity();
    else if (s == "-Infinity") out = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
}

bool DecodeInteger(const json& j, int64_t lo, int64_t hi, int64_t& out) {
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<int64_t>();
    return out >= lo && out <= hi;
}

// The variant index doubles as the kind, so an int32_t 5 becomes {"int": 5} and an int64_t 5
// becomes {"long": 5}.
json Encode(const StoreValue& v) {
    auto kind = static_cast<StoreKind>(v.index());
    json payload = std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return EncodeReal(x);
            else if constexpr (std::is_same_v<T, DateTime>) return x.ms;
            else return x;
        },
        v);
    json entry = json::object();
    entry[kKindNames[static_cast<int>(kind)]] = std::move(payload);
    return entry;
}

// One entry: {"<kind>": payload}.
bool Decode(const json& entry, StoreValue& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    StoreKind kind;
    if (!KindFromName(entry.begin().key(), kind)) return false;
    const json& p = entry.begin().value();
    int64_t i = 0;
    double d = 0;
    switch (kind) {
        case StoreKind::Bool:
            if (!p.is_boolean()) return false;
            out = p.get<bool>();
            return true;
        case StoreKind::Int:
            if (!DecodeInteger(p, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), i))
                return false;
            out = static_cast<int32_t>(i);
            return true;
        case StoreKind::Long:
        case StoreKind::DateTime:
            if (!DecodeInteger(p, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), i))
                return false;
            if (kind == StoreKind::Long) out = i;
            else out = DateTime{i};
            return true;
        case StoreKind::Float:
            // Refuses a finite number beyond the range of float, such as 1e39, because the cast
            // below would be undefined for it; NaN and the infinities pass, as float has them too.
            if (!DecodeReal(p, d) || (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()))
                return false;
            out = static_cast<float>(d);
            return true;
        case StoreKind::Double:
            if (!DecodeReal(p, d)) return false;
            out = d;
            return true;
        case StoreKind::String:
            if (!p.is_string()) return false;
            out = p.get<std::string>();
            return true;
    }
    return false;
}

// 0: read; ENOENT: no file; other errno: unreadable (reason set).
int ReadFile(const std::string& path, std::string& text, std::string& reason) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int e = errno;
        if (e != ENOENT) reason = Errno("cannot open", path);
        return e;
    }
    char buf[16384];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            int e = errno;
            reason = Errno("cannot read", path);
            ::close(fd);
            // ENOENT is reserved for a missing file, which Load treats as an empty store, so a
            // read that fails with it is reported as EIO.
            return e == ENOENT ? EIO : e;
        }
        if (r == 0) break;
        text.append(buf, static_cast<size_t>(r));
    }
    ::close(fd);
    return 0;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        left -= static_cast<size_t>(w);
    }
    return true;
}

std::string Stamp() {
    int64_t ms = Clock::UtcNow().ms;
    // Rounds down for times before 1970 too, where plain division would round toward zero: -1 ms
    // gives -1000 / 1000 = -1 second, not 0.
    std::time_t secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm t{};
    gmtime_r(&secs, &t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

}  // namespace

const char* StoreKindName(StoreKind k) { return kKindNames[static_cast<int>(k)]; }

StoreFile::StoreFile(std::string label, std::string fileName)
    : label_(std::move(label)), fileName_(std::move(fileName)) {}

const std::string& StoreFile::path() {
    EnsureLoaded();
    return path_;
}

void StoreFile::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading, so that a failed load is not repeated and reported again on the next
    // access.
    loaded_ = true;
    folder_ = StoreDataFolder();
    path_ = (fs::path(folder_) / fileName_).string();
    try {
        Load();
    } catch (const std::exception& e) {
        values_.clear();
        ReportUnreadable(e.what());
    }
}

void StoreFile::Load() {
    std::string text, reason;
    int err = ReadFile(path_, text, reason);
    if (err == ENOENT) return;
    if (err != 0) return ReportUnreadable(reason);
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return ReportUnreadable("not valid JSON");
    if (!doc.is_object()) return ReportUnreadable("not a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        StoreValue v;
        if (!Decode(it.value(), v)) {
            // One bad entry discards the whole table, rather than leaving a part of it that a
            // later write would save as if it were complete.
            values_.clear();
            return ReportUnreadable(Format("bad entry for key '{0}'", it.key()));
        }
        values_.emplace(it.key(), std::move(v));
    }
}

void StoreFile::ReportUnreadable(const std::string& reason) {
    std::string aside, why;
    if (MoveAside(aside, why)) {
        Log::Error(Format("{0}: cannot read {1} ({2}); moved it to {3} and started with defaults", label_, path_,
                          reason, aside));
        return;
    }
    // Keep it where it is and never write over it until it is moved.
    unreadableKept_ = true;
    Log::Error(Format("{0}: cannot read {1} ({2}); started with defaults; it could not be moved aside ({3})",
                      label_, path_, reason, why));
}

// Tries the stamped name, then the same with -2, -3 and so on for files moved within one second.
// symlink_status does not follow links, so a dangling link also counts as taken and is not
// replaced.
bool StoreFile::MoveAside(std::string& aside, std::string& reason) {
    std::string base = path_ + ".corrupt-" + Stamp();
    aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
        reason = Errno("cannot rename", path_);
        return false;
    }
    return true;
}

// Needs folder_ and path_ resolved. That holds because dirty_ is set only after EnsureLoaded, and
// Flush returns early while it is false.
bool StoreFile::Write(std::string& reason) {
    // The final rename would replace the unreadable file, so that file has to be out of the way
    // first. While moving it fails, the changes stay in memory.
    if (unreadableKept_) {
        std::string aside;
        if (!MoveAside(aside, reason)) return false;
        unreadableKept_ = false;
        Log::Error(Format("{0}: moved the unreadable {1} to {2}", label_, path_, aside));
    }
    json doc = json::object();
    for (const auto& [key, value] : values_) doc[key] = Encode(value);
    // dump throws on text that is not UTF-8; this is why Set refuses such keys and strings up
    // front.
    std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        reason = Format("cannot create folder {0}: {1}", folder_, ec.message());
        return false;
    }
    // In the same folder as the target, so that the rename stays within one file system, where it
    // is atomic. O_TRUNC clears what an interrupted earlier write left behind.
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = Errno("cannot create", tmp);
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) reason = Errno("cannot write", tmp);
    // The data must reach the disk before the rename; otherwise a power loss could leave the final
    // name on an empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = Errno("cannot sync", tmp);
    }
    // Closes after a failure too, so the descriptor is not leaked, but keeps the first failure as
    // the reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Errno("cannot close", tmp);
    }
    if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ok = false;
        reason = Errno("cannot rename", tmp);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; some file systems cannot sync a folder.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool StoreFile::Flush() {
    if (!dirty_) return true;
    std::string reason;
    bool ok = false;
    try {
        ok = Write(reason);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (ok) {
        dirty_ = false;
        // Three failed flushes and then a good one give one error line and one info line.
        if (failing_) Log::Info(Format("{0}: wrote {1}", label_, path_));
        failing_ = false;
        return true;
    }
    if (!failing_)
        Log::Error(Format("{0}: cannot write {1} ({2}); the values are kept in memory and written later", label_,
                          path_, reason));
    failing_ = true;
    return false;
}

bool StoreFile::Has(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void StoreFile::Set(std::string_view key, StoreValue value) {
    EnsureLoaded();
    if (!IsValidUtf8(key)) {
        Log::Error(label_ + ": a key that is not valid UTF-8 was refused");
        return;
    }
    if (auto* s = std::get_if<std::string>(&value); s && !IsValidUtf8(*s)) {
        Log::Error(Format("{0}: the value for key '{1}' is not valid UTF-8 and was refused", label_, key));
        return;
    }
    if (auto w = warned_.find(key); w != warned_.end()) warned_.erase(w);
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // The kind is part of the comparison, so replacing int 1 with long 1 counts as a change,
        // while storing an equal value causes no write.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void StoreFile::Delete(std::string_view key) {
    EnsureLoaded();
    if (auto w = warned_.find(key); w != warned_.end()) warned_.erase(w);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void StoreFile::Clear() {
    EnsureLoaded();
    warned_.clear();
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Kinds are not converted: an int read as a long yields null. The pointer leads into values_ and
// stays valid until the key is deleted or the store is cleared.
const StoreValue* StoreFile::Find(std::string_view key, StoreKind want) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    auto have = static_cast<StoreKind>(it->second.index());
    if (have == want) return &it->second;
    // One bit per wanted kind: String is 5, so its bit is 32. An int key read as string and as
    // bool warns twice, however many reads follow.
    unsigned bit = 1u << static_cast<unsigned>(want);
    auto w = warned_.find(key);
    if (w == warned_.end()) w = warned_.emplace(std::string(key), 0u).first;
    if (!(w->second & bit)) {
        w->second |= bit;
        Log::Warning(Format("{0}: key '{1}' was saved as {2} and read as {3}; the default is used", label_, key,
                            StoreKindName(have), StoreKindName(want)));
    }
    return nullptr;
}

}  // namespace engine
