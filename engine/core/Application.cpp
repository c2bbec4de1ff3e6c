/*
 * Holds the application settings, the random source and the clock behind static methods.
 * Application reads and writes the state of the current World, so its values change with the
 * world. The random generator and the clock override are instead single objects for the whole
 * process, shared by all worlds. Date conversion works on UTC milliseconds and rounds down, so
 * times before 1970 come out right too.
 */
#include "engine/core/Application.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

static World::AppState& A() { return World::Current().app; }

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
const std::string& Application::productName() { return A().productName; }
const std::string& Application::identifier() { return A().identifier; }
const std::string& Application::version() { return A().version; }
void Application::SetIdentity(std::string productName, std::string identifier, std::string version) {
    A().productName = std::move(productName);
    A().identifier = std::move(identifier);
    A().version = std::move(version);
}
void Application::OpenURL(const std::string& url) {
    A().openedURLs.push_back(url);
    Log::Info("Open URL: " + url);
}
const std::vector<std::string>& Application::openedURLs() { return A().openedURLs; }
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
const std::string& Application::persistentDataPath() { return A().dataPath; }
void Application::SetPersistentDataPath(std::string path) { A().dataPath = std::move(path); }
const std::string& Application::contentPath() { return A().contentPath; }
void Application::SetContentPath(std::string path) { A().contentPath = std::move(path); }

// ---------------------------------------------------------------- Random ---

namespace {
// The fixed seed gives the same sequence on each run until InitState reseeds it. All Random
// methods draw from this one generator, so adding a draw anywhere shifts the later results.
std::mt19937& Rng() {
    static std::mt19937 rng(12345u);
    return rng;
}
// Uniform in [0, 1), from 24 random bits so results match across libraries.
float Unit() { return static_cast<float>(Rng()() >> 8) * (1.0f / 16777216.0f); }
}  // namespace

void Random::InitState(uint32_t seed) { Rng().seed(seed); }

int Random::Range(int lo, int hi) {
    // An empty range returns before drawing and leaves the sequence where it was.
    if (hi <= lo) return lo;
    uint32_t span = static_cast<uint32_t>(hi - lo);
    // The remainder keeps hi out: for Range(3, 7) a draw of 10 gives 3 + 10 % 4 = 5.
    return lo + static_cast<int>(Rng()() % span);
}

float Random::Range(float lo, float hi) {
    // Dividing by 2^24 - 1, where Unit uses 2^24, lets the largest draw reach exactly 1.
    float u = static_cast<float>(Rng()() >> 8) * (1.0f / 16777215.0f);  // 0…1 inclusive
    return lo + (hi - lo) * u;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    // Points of the square outside the circle are thrown away, which keeps the spread even over
    // the area. The number of draws therefore varies from call to call.
    for (;;) {
        Vector2 v{Unit() * 2 - 1, Unit() * 2 - 1};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector2 Random::onUnitCircle() {
    float a = Unit() * 2.0f * Mathf::PI;
    return {std::cos(a), std::sin(a)};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v{Unit() * 2 - 1, Unit() * 2 - 1, Unit() * 2 - 1};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

// ----------------------------------------------------------------- Clock ---

namespace {
struct ClockState {
    bool fixed = false;
    DateTime value;
    bool offsetSet = false;
    int offsetMinutes = 0;
};
ClockState& CS() {
    static ClockState s;
    return s;
}
int SystemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // tm_gmtoff is in seconds east of UTC, so 3600 becomes 60.
    return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

DateTime Clock::UtcNow() {
    if (CS().fixed) return CS().value;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(now).count()};
}

DateTime Clock::Now() {
    int off = CS().offsetSet ? CS().offsetMinutes : SystemOffsetMinutes();
    // The shift is made in the milliseconds themselves and the value carries no zone, so compare
    // it only with other local times.
    return UtcNow().AddSeconds(off * 60.0);
}

void Clock::Set(DateTime utc) {
    CS().fixed = true;
    CS().value = utc;
}
void Clock::Advance(double seconds) {
    // A running clock is first frozen at the present moment; afterwards it moves only by hand.
    if (!CS().fixed) Set(UtcNow());
    CS().value = CS().value.AddSeconds(seconds);
}
void Clock::SetLocalOffsetMinutes(int minutes) {
    CS().offsetSet = true;
    CS().offsetMinutes = minutes;
}
// Drops the local offset as well as the fixed time.
void Clock::Reset() { CS() = ClockState{}; }

int64_t DateTime::DayNumber() const {
    int64_t d = ms / 86400000;
    // Division rounds toward zero, so negative times need a step down: -1 ms gives 0, then day -1,
    // while exactly -86400000 is already -1.
    if (ms < 0 && ms % 86400000 != 0) --d;
    return d;
}

std::string DateTime::ToIso8601() const {
    // Rounds down so that milli stays within 0 to 999: -1 ms gives second -1 and 999 ms.
    std::time_t secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    int milli = static_cast<int>(ms - static_cast<int64_t>(secs) * 1000);
    std::tm t{};
    gmtime_r(&secs, &t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, milli);
    return buf;
}

bool DateTime::TryParseIso8601(const std::string& s, DateTime& out) {
    int Y, M, D, h = 0, m = 0, sec = 0, milli = 0;
    int n = std::sscanf(s.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &Y, &M, &D, &h, &m, &sec, &milli);
    // The date alone is enough, and missing time fields stay 0. On failure out is left untouched.
    if (n < 3 || M < 1 || M > 12 || D < 1 || D > 31 || h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 ||
        sec > 60)
        return false;
    std::tm t{};
    t.tm_year = Y - 1900;
    t.tm_mon = M - 1;
    t.tm_mday = D;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = sec;
    // timegm reads the fields as UTC, whatever the local zone, and carries a second of 60 into the
    // next minute.
    std::time_t secs = timegm(&t);
    out.ms = static_cast<int64_t>(secs) * 1000 + milli;
    return true;
}

}  // namespace engine
