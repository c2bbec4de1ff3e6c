/*
 * Sends each log line to the live captures and, when echo is on, to stderr, and expands the
 * numbered holes of Format. Captures register themselves in one process-wide list that Log::Write
 * walks; the echo flag is the other piece of shared state. FormatImpl parses the format text and
 * calls the writer at each hole's index, which appends its argument through a FormatArg overload.
 */
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace engine {

namespace {
// Non-owning: a pointer stays listed from the capture's constructor to its destructor. The static
// sits inside the function so that it is built on first use, even from another file's static
// initialiser.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
bool& EchoFlag() {
    static bool on = true;
    return on;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Does not depend on the echo flag, so silenced lines are still captured.
    for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
    if (EchoFlag()) {
        std::cerr << Prefix(level) << text << '\n';
    }
}

void Log::SetEcho(bool on) { EchoFlag() = on; }
bool Log::Echo() { return EchoFlag(); }

LogCapture::LogCapture() { Captures().push_back(this); }
// Searches for its own pointer instead of popping the last one, so captures may end in any order.
LogCapture::~LogCapture() {
    auto& c = Captures();
    for (auto it = c.begin(); it != c.end(); ++it)
        if (*it == this) { c.erase(it); break; }
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

// Counts lines, not occurrences, and looks at the text without its level prefix.
int LogCapture::Count(std::string_view part) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(part) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

std::string LogCapture::Dump() const {
    std::string s;
    for (auto& e : entries_) {
        s += Prefix(e.level);
        s += e.text;
        s += '\n';
    }
    return s;
}

namespace detail {

// Returns the number of decimals; -1 with fixed false means there was no spec. "F" gives 2, "F1"
// gives 1, and "0.00" gives 4 - 1 - 1 = 2.
static int Decimals(std::string_view spec, bool& fixed) {
    fixed = false;
    if (spec.empty()) return -1;
    if (spec[0] == 'F' || spec[0] == 'f' || spec[0] == 'N' || spec[0] == 'n') {
        fixed = true;
        return spec.size() > 1 ? std::atoi(std::string(spec.substr(1)).c_str()) : 2;
    }
    // "0", "0.0", "0.00", "#.##" ...
    auto dot = spec.find('.');
    fixed = true;
    return dot == std::string_view::npos ? 0 : int(spec.size() - dot - 1);
}

void FormatArg(std::string& out, std::string_view, const std::string& v) { out += v; }
void FormatArg(std::string& out, std::string_view, std::string_view v) { out += v; }
void FormatArg(std::string& out, std::string_view, const char* v) { out += v ? v : ""; }
void FormatArg(std::string& out, std::string_view, bool v) { out += v ? "True" : "False"; }

void FormatArg(std::string& out, std::string_view spec, double v) {
    bool fixed;
    int d = Decimals(spec, fixed);
    char buf[64];
    if (fixed) {
        // Away from zero at .5, as the original number formatting does.
        double scale = std::pow(10.0, d);
        double r = std::round(v * scale) / scale;
        std::snprintf(buf, sizeof buf, "%.*f", d, r);
        // -0.004 at two decimals comes out as "-0.00"; printing zero again drops the sign.
        if (std::string_view(buf) == "-0" || (buf[0] == '-' && std::atof(buf) == 0.0)) {
            std::snprintf(buf, sizeof buf, "%.*f", d, 0.0);
        }
    } else {
        // Seven significant digits hide the widening from float: 0.1f prints as 0.1.
        std::snprintf(buf, sizeof buf, "%.7g", v);
    }
    out += buf;
}

void FormatArg(std::string& out, std::string_view spec, long long v) {
    bool fixed;
    int d = Decimals(spec, fixed);
    // Only decimals need the detour through double: 7 with "0.00" becomes "7.00", while other
    // integers keep every digit.
    if (fixed && d > 0) return FormatArg(out, spec, double(v));
    out += std::to_string(v);
}

void FormatArg(std::string& out, std::string_view spec, unsigned long long v) {
    bool fixed;
    int d = Decimals(spec, fixed);
    if (fixed && d > 0) return FormatArg(out, spec, double(v));
    out += std::to_string(v);
}

std::string FormatImpl(std::string_view fmt, const std::vector<ArgWriter>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '{') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '{') { out += '{'; ++i; continue; }
            auto end = fmt.find('}', i);
            // Without a closing brace the rest is copied as it stands.
            if (end == std::string_view::npos) { out += fmt.substr(i); break; }
            std::string_view hole = fmt.substr(i + 1, end - i - 1);
            std::string_view spec;
            auto colon = hole.find(':');
            if (colon != std::string_view::npos) { spec = hole.substr(colon + 1); hole = hole.substr(0, colon); }
            size_t idx = size_t(std::atoi(std::string(hole).c_str()));
            // An index past the arguments writes nothing; a negative one turns huge as size_t and
            // is skipped too.
            if (idx < args.size()) args[idx](out, spec);
            i = end;
        } else if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace detail
}  // namespace engine
