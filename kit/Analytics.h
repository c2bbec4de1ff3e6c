#pragma once
// The analytics service client: a start-up dependency check, events with
// text or integer parameters, user properties. Everything sent is kept in
// `events` and `userProperties` (and appended as JSON lines to
// `jsonLinesPath` when that is set).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kit {

enum class DependencyStatus { Available, Missing, Updating, Disabled, Other };
const char* ToString(DependencyStatus s);

struct EventParam {
    std::string name;
    std::variant<std::string, int64_t> value;
    bool operator==(const EventParam&) const = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<EventParam> params;
};

class Analytics {
public:
    // ---- client
    // Completes in a later frame with the next scripted status (else `status`).
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Throws std::invalid_argument for an empty event or parameter name.
    void LogEvent(const std::string& name, std::vector<EventParam> params = {});
    // Throws std::invalid_argument for an empty property name.
    void SetUserProperty(const std::string& name, const std::string& value);

    // ---- simulation
    DependencyStatus status = DependencyStatus::Available;
    std::deque<DependencyStatus> scriptedChecks;   // answers of the next checks, in order
    int checkLatencyFrames = 1;
    std::string jsonLinesPath;
    std::vector<LoggedEvent> events;
    std::map<std::string, std::string> userProperties;
    std::vector<std::pair<std::string, std::string>> userPropertyLog;   // every set, in order
    int checkCount = 0;

    // The events of one name, in order.
    std::vector<LoggedEvent> EventsNamed(const std::string& name) const;

private:
    void Append(const std::string& line);
};

}  // namespace kit
