/*
 * Turns touch events into script lines and back, and feeds them to the input system. Loading reads
 * a whole file and parses it line by line, checking every field and the frame order, and keeps no
 * events if a line fails. Writing uses the same phase table and a two-decimal number format, which
 * the position rounding matches so that recorded and replayed touches agree.
 */
#include "engine/backend/sdl/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

struct PhaseName {
    TouchPhase phase;
    const char* name;
};
// Used for both reading and writing, so the words cannot drift apart. Stationary has no word of
// its own.
constexpr PhaseName kPhases[] = {
    {TouchPhase::Began, "down"}, {TouchPhase::Moved, "move"}, {TouchPhase::Ended, "up"}, {TouchPhase::Canceled, "cancel"}};

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it; a leftover value would reject a good
    // number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // The whole word must be used up, so "12a" fails. The bounds keep the value within int.
    if (errno != 0 || *end != '\0' || v < -1000000000L || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // strtof accepts "nan" and "inf"; the finite test keeps them out of positions.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Cuts trailing zeros up to the decimal point: 560.50 becomes "560.5", and 100.00 becomes "100"
// because the point stops the cutting. A tiny negative such as -0.001 prints as "-0.00" and ends
// as "0".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    // Whole pixels read as such: "540", not "540.00".
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
    out.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    int lastFrame = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before splitting, so a comment may follow an event on its line, and a line that is
        // only a comment counts as blank.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string t; words >> t;) w.push_back(t);
        if (w.empty()) continue;
        // Empties the list too, so a caller never gets the events before the faulty line.
        auto fail = [&](const std::string& why) {
            error = Format("input script line {0}: {1}", lineNo, why);
            out.clear();
            return false;
        };
        if (w.size() != 5) return fail("expected: frame finger phase x y");
        ScriptEvent e;
        if (!ParseInt(w[0], e.frame) || e.frame < 0) return fail("the frame must be a whole number from 0");
        // Equal frames are allowed; RunDesktop's feeding loop needs only that they never decrease.
        if (e.frame < lastFrame) return fail(Format("frame {0} comes after frame {1}", e.frame, lastFrame));
        if (!ParseInt(w[1], e.finger) || e.finger < 0 || e.finger > 9) return fail("the finger must be 0 to 9");
        bool known = false;
        for (const auto& p : kPhases)
            if (w[2] == p.name) e.phase = p.phase, known = true;
        if (!known) return fail("the phase must be down, move, up or cancel, not \"" + w[2] + "\"");
        if (!ParseFloat(w[3], e.position.x) || !ParseFloat(w[4], e.position.y)) return fail("x and y must be numbers");
        lastFrame = e.frame;
        out.push_back(e);
    }
    return true;
}

// Puts the path before the parser's message. If the file cannot be opened, `out` is left as it
// was.
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read input script " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    if (!ParseInputScript(ss.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string FormatScriptEvent(const ScriptEvent& e) {
    const char* phase = "down";
    for (const auto& p : kPhases)
        if (p.phase == e.phase) phase = p.name;
    return Format("{0} {1} {2} {3} {4}", e.frame, e.finger, phase, Number(e.position.x), Number(e.position.y));
}

// Rounds in double to the two decimals Number() prints: 560.504 becomes 560.5.
Vector2 QuantizeScriptPosition(Vector2 p) {
    auto q = [](float v) { return static_cast<float>(std::round(static_cast<double>(v) * 100.0) / 100.0); };
    return {q(p.x), q(p.y)};
}

void FeedScriptEvent(const ScriptEvent& e) {
    InputFeed& f = Input::feed();
    switch (e.phase) {
        case TouchPhase::Began: f.FingerDown(e.finger, e.position); break;
        case TouchPhase::Moved:
        // A resting finger is fed as a move to its position.
        case TouchPhase::Stationary: f.FingerMove(e.finger, e.position); break;
        case TouchPhase::Ended: f.FingerUp(e.finger, e.position); break;
        case TouchPhase::Canceled: f.FingerCancel(e.finger); break;
    }
}

}  // namespace engine::sdl
