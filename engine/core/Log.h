/*
 * Declares the log's entry points, a scoped recorder of log lines, and Format. Format wraps each
 * argument in a small function whose FormatArg overload is chosen at compile time, then hands
 * these with the text to FormatImpl. Log::Write fills a LogCapture through friendship, from its
 * construction to its destruction.
 */
#pragma once
// The engine log. Texts are UTF-8 and written as given.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    // An owned copy, so the line outlives the view passed to Write.
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Where lines go besides any capture: stderr by default; tests silence it.
    static void SetEcho(bool on);
    static bool Echo();
};

// Collects every line written while it lives (captures nest).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The log keeps this object's address, so a copy would be an unregistered capture; copying is
    // therefore barred.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live vector: later writes show through, and Clear empties it.
    const std::vector<LogLine>& Entries() const { return entries_; }
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }
    std::string Dump() const;

private:
    friend class Log;
    std::vector<LogLine> entries_;
};

namespace detail {
void FormatArg(std::string& out, std::string_view spec, const std::string& v);
void FormatArg(std::string& out, std::string_view spec, std::string_view v);
void FormatArg(std::string& out, std::string_view spec, const char* v);
void FormatArg(std::string& out, std::string_view spec, double v);
void FormatArg(std::string& out, std::string_view spec, long long v);
void FormatArg(std::string& out, std::string_view spec, unsigned long long v);
void FormatArg(std::string& out, std::string_view spec, bool v);
inline void FormatArg(std::string& out, std::string_view spec, float v) { FormatArg(out, spec, double(v)); }
// Leaves bool to its own overload. Other integers widen to one of two non-template functions,
// which are preferred on an exact match, so the call does not recurse. A char prints as its
// number, 'A' as 65.
template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
void FormatArg(std::string& out, std::string_view spec, T v) {
    if constexpr (std::is_signed_v<T>) FormatArg(out, spec, static_cast<long long>(v));
    else FormatArg(out, spec, static_cast<unsigned long long>(v));
}
// Enums print as their number, not their name, and take the same spec as integers.
template <class T>
    requires std::is_enum_v<T>
void FormatArg(std::string& out, std::string_view spec, T v) {
    FormatArg(out, spec, static_cast<long long>(v));
}
// Fallback for other types with a stream operator, such as the vectors in Math.h; the spec is
// ignored.
template <class T>
    requires requires(std::ostream& o, const T& t) { o << t; } &&
             (!std::is_arithmetic_v<T>) && (!std::is_enum_v<T>) &&
             (!std::is_convertible_v<const T&, std::string_view>)
void FormatArg(std::string& out, std::string_view, const T& v) {
    std::ostringstream os;
    os << v;
    out += os.str();
}
using ArgWriter = std::function<void(std::string&, std::string_view)>;
std::string FormatImpl(std::string_view fmt, const std::vector<ArgWriter>& args);
}  // namespace detail

// Composite format with numbered holes: "{0}", "{1:0}" (no decimals),
// "{0:0.00}" or "{0:F2}" (fixed decimals). "{{" and "}}" are braces.
template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    // The writers hold references to the arguments. That works only because FormatImpl finishes
    // before Format returns, so do not store them.
    std::vector<detail::ArgWriter> w;
    w.reserve(sizeof...(Args));
    (w.emplace_back([&args](std::string& out, std::string_view spec) { detail::FormatArg(out, spec, args); }), ...);
    return detail::FormatImpl(fmt, w);
}

}  // namespace engine
