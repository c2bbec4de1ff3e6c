/*
 * Simulates an analytics client by recording what it is given. Events and user properties are
 * validated, stored in memory and then passed as one JSON line each to Append, which writes them
 * if a path is set. Dependency checks answer through the Kit's posted calls, not directly.
 */
#include "kit/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "kit/Kit.h"

namespace kit {

const char* ToString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Updating: return "Updating";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::Other: return "Other";
    }
    return "?";
}

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    ++checkCount;
    // The answer is settled now, not on delivery, so changing status while the call is pending has
    // no effect on it.
    DependencyStatus answer = status;
    if (!scriptedChecks.empty()) {
        answer = scriptedChecks.front();
        scriptedChecks.pop_front();
    }
    Kit::Get().Post([answer, done = std::move(done)] { if (done) done(answer); }, checkLatencyFrames);
}

void Analytics::LogEvent(const std::string& name, std::vector<EventParam> params) {
    if (name.empty()) throw std::invalid_argument("analytics event without a name");
    nlohmann::json line = {{"event", name}};
    nlohmann::json p = nlohmann::json::object();
    for (const EventParam& e : params) {
        if (e.name.empty()) throw std::invalid_argument("analytics parameter without a name in " + name);
        // A repeated parameter name keeps only its last value in the JSON, while the stored event
        // keeps both.
        std::visit([&](const auto& v) { p[e.name] = v; }, e.value);
    }
    line["params"] = p;
    // Stored only after all names have passed, so a throw records nothing. The parameters are
    // moved away here, which is why the JSON is built first.
    events.push_back({name, std::move(params)});
    Append(line.dump());
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty()) throw std::invalid_argument("user property without a name");
    // The map keeps the latest value, the log every set: "a" then "b" leaves "b" and two log
    // entries.
    userProperties[name] = value;
    userPropertyLog.emplace_back(name, value);
    Append(nlohmann::json{{"userProperty", name}, {"value", value}}.dump());
}

std::vector<LoggedEvent> Analytics::EventsNamed(const std::string& name) const {
    std::vector<LoggedEvent> out;
    for (auto& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

void Analytics::Append(const std::string& line) {
    if (jsonLinesPath.empty()) return;
    std::ofstream out(jsonLinesPath, std::ios::app);
    if (!out) {
        engine::Log::Warning("[Kit] analytics log not writable: " + jsonLinesPath);
        // Clearing the path turns file logging off, so a bad path warns once and not for every
        // line.
        jsonLinesPath.clear();
        return;
    }
    out << line << '\n';
}

}  // namespace kit
