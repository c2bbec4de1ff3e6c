#pragma once
// Application state, a seeded random source and a settable wall clock.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& productName();
    static const std::string& identifier();
    static const std::string& version();
    static void SetIdentity(std::string productName, std::string identifier, std::string version = "1.0");
    static void OpenURL(const std::string& url);   // recorded; the desktop backend may open it
    static const std::vector<std::string>& openedURLs();
    static void Quit();
    static bool quitRequested();
    static bool isPlaying() { return true; }
    // Folder of the stores (Prefs, SaveStore).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Folder of scenes and assets.
    static const std::string& contentPath();
    static void SetContentPath(std::string path);
};

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);      // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();                                      // 0…1 inclusive
    static Vector2 insideUnitCircle();
    static Vector2 onUnitCircle();                             // a direction in the plane
    static Vector3 insideUnitSphere();
};

// Date and time as milliseconds since 1970-01-01 UTC.
struct DateTime {
    int64_t ms = 0;
    auto operator<=>(const DateTime&) const = default;
    DateTime AddSeconds(double s) const { return {ms + static_cast<int64_t>(s * 1000.0)}; }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    double SecondsSince(DateTime o) const { return (ms - o.ms) / 1000.0; }
    int64_t DayNumber() const;           // whole days since the epoch
    std::string ToIso8601() const;       // "2026-12-29T16:52:07.000Z"
    static bool TryParseIso8601(const std::string& s, DateTime& out);
};

class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();               // local time (with the settable offset)
    // Tests fix the clock and move it by hand; Reset goes back to the system clock.
    static void Set(DateTime utc);
    static void Advance(double seconds);
    static void SetLocalOffsetMinutes(int minutes);
    static void Reset();
};

}  // namespace engine
