/*
 * Keeps three text maps and moves values between them: SetDefaults fills the defaults, Fetch
 * copies the server's values into a waiting map, and Activate makes that map current. GetValue
 * looks in the current map first and then in the defaults, and ConfigValue parses the text when it
 * is read. Fetch and Activate report through the Kit queue, so their callbacks run in a later
 * frame.
 */
#include "kit/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/device/Network.h"
#include "kit/Kit.h"

namespace kit {

namespace {
std::string Text(const DefaultValue& v) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const {
            char buf[64];
            // Gives the shortest text that reads back as the same double: 45.0 becomes "45" and
            // 0.1 becomes "0.1". No terminating zero is written, hence the string is built up to
            // `r.ptr`.
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return s; }
    } visit;
    return std::visit(visit, v);
}
}  // namespace

bool ConfigValue::BooleanValue() const {
    std::string t = text_;
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t == "true" || t == "1";
}

double ConfigValue::DoubleValue() const {
    char* end = nullptr;
    const double d = std::strtod(text_.c_str(), &end);
    // strtod reads the longest numeric start, so "12abc" gives 12; `end` stays at the beginning
    // when there is none.
    return end == text_.c_str() ? 0.0 : d;
}

int64_t ConfigValue::LongValue() const {
    int64_t v = 0;
    const char* b = text_.data();
    // Reads a leading integer and ignores the rest, so "45.0" gives 45 here. Text such as "+7" or
    // " 7" is refused by from_chars and goes through DoubleValue below.
    auto r = std::from_chars(b, b + text_.size(), v);
    if (r.ec == std::errc()) return v;
    // "45.0" and the like: the whole part of a number.
    return static_cast<int64_t>(DoubleValue());
}

void RemoteConfig::SetDefaults(const std::map<std::string, DefaultValue>& defaults) {
    // Replaces the whole set: a key left out of `defaults` loses its earlier default.
    defaults_.clear();
    for (auto& [k, v] : defaults) defaults_[k] = Text(v);
}

void RemoteConfig::Fetch(double, std::function<void(FetchTaskState)> done) {
    ++fetchCount_;
    const bool offline = engine::Network::reachability() == engine::NetworkReachability::NotReachable;
    // The outcome is fixed at the call, while `serverValues` is read when the answer arrives,
    // `fetchLatencyFrames` later.
    const FetchOutcome outcome = offline ? FetchOutcome::Error : nextFetch;
    Kit::Get().Post(
        [this, outcome, done = std::move(done)] {
            FetchTaskState state = FetchTaskState::Completed;
            switch (outcome) {
                case FetchOutcome::Success:
                    // Reads still see the old values until Activate. The failing outcomes leave an
                    // earlier successful fetch in place, ready to be activated.
                    fetched_ = serverValues;
                    hasFetched_ = true;
                    info_.lastFetchStatus = LastFetchStatus::Success;
                    info_.lastFetchFailureReason = FetchFailureReason::None;
                    info_.fetchTime = engine::Clock::UtcNow();
                    break;
                case FetchOutcome::Error:
                    info_.lastFetchStatus = LastFetchStatus::Failure;
                    info_.lastFetchFailureReason = FetchFailureReason::Error;
                    state = FetchTaskState::Faulted;
                    break;
                case FetchOutcome::Throttled:
                    info_.lastFetchStatus = LastFetchStatus::Failure;
                    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                    info_.throttledEndTime = engine::Clock::UtcNow().AddSeconds(throttleSeconds);
                    state = FetchTaskState::Faulted;
                    break;
                // The task itself completes here while the status says the fetch is still pending,
                // so a caller has to check info() as well as the state.
                case FetchOutcome::Pending: info_.lastFetchStatus = LastFetchStatus::Pending; break;
                case FetchOutcome::Canceled:
                    info_.lastFetchStatus = LastFetchStatus::Pending;
                    state = FetchTaskState::Canceled;
                    break;
            }
            if (done) done(state);
        },
        fetchLatencyFrames);
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the copy, since afterwards the maps would be equal. A second Activate with
    // no new fetch between reports false.
    const bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    if (done) Kit::Get().Post([done = std::move(done), changed] { done(changed); });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    // Activate replaces `active_` as a whole, so a key the server no longer sends falls back to
    // its default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

const char* ToString(FetchTaskState s) {
    switch (s) {
        case FetchTaskState::Completed: return "Completed";
        case FetchTaskState::Faulted: return "Faulted";
        case FetchTaskState::Canceled: return "Canceled";
    }
    return "?";
}

}  // namespace kit
