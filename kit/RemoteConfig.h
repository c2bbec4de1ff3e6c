#pragma once
// The remote configuration service client: in-app defaults, a fetch from the
// (simulated) server, activation of what was fetched, typed reads.
//
// The server is `serverValues`, values as text. A fetch completes in a later
// frame with `nextFetch` (Success unless a test says otherwise); while the
// device is offline (engine::Network) every fetch fails with an error.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Application.h"

namespace kit {

// How the fetch task itself ended.
enum class FetchTaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    engine::DateTime fetchTime;           // of the last successful fetch
    engine::DateTime throttledEndTime;
};

enum class ValueSource { Static, Default, Remote };

// A value as the service holds it: text, read in the type the caller wants.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
    // "true"/"1" (any case) is true; anything else false.
    bool BooleanValue() const;
    // 0 when the text is not a number.
    double DoubleValue() const;
    int64_t LongValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

using DefaultValue = std::variant<bool, double, int64_t, std::string>;

// What the simulated server answers to the next fetch.
enum class FetchOutcome { Success, Error, Throttled, Pending, Canceled };

class RemoteConfig {
public:
    // ---- client
    void SetDefaults(const std::map<std::string, DefaultValue>& defaults);
    // Completes in a later frame; the fetched values wait for Activate.
    void Fetch(double cacheAgeSeconds, std::function<void(FetchTaskState)> done);
    // Makes the last fetched values current at once; `done` (may be empty)
    // follows in a later frame with whether anything changed.
    void Activate(std::function<void(bool)> done = {});
    const FetchInfo& info() const { return info_; }
    // Activated remote value, else the default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;

    // ---- simulation
    std::map<std::string, std::string> serverValues;
    FetchOutcome nextFetch = FetchOutcome::Success;   // kept for every later fetch
    int fetchLatencyFrames = 1;
    double throttleSeconds = 3600;
    int fetchCount() const { return fetchCount_; }

private:
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    FetchInfo info_;
    int fetchCount_ = 0;
};

const char* ToString(FetchTaskState s);

}  // namespace kit
