/*
 * Turns calls from the game into analytics events and user properties. The Log methods pack their
 * arguments as text parameters and pass them to Send, which logs a client exception instead of
 * letting it reach the game. Separately, when CloudServiceManager reports the client ready,
 * OnInitDone compares the stored play dates with the clock, updates the day count and reports
 * three user properties.
 */
#include "game/Analytics/AnalyticsManager.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/Analytics/AnalyticsEvent.h"
#include "kit/Kit.h"

namespace {

// Sends through the analytics client; a failure goes to the log only.
void Send(const std::string& name, std::vector<kit::EventParam> params = {}) {
    try {
        // The parameters were taken by value, so they can be moved on without touching the
        // caller's data.
        kit::Kit::Get().analytics.LogEvent(name, std::move(params));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AnalyticsManager] ") + e.what());
    }
}

kit::EventParam Text(const char* name, const std::string& value) { return {name, value}; }

// Day of the month (1…31) of a date-time, in the calendar of its own clock.
int DayOfMonth(engine::DateTime t) {
    // Days since 1970-01-01 to a civil date (proleptic Gregorian).
    int64_t z = t.DayNumber() + 719468;
    // The count now starts at 1 March of year 0, so a leap day falls at the end of its year. An
    // era is 400 years, or 146097 days; the subtraction makes the division round down for negative
    // counts, where C++ would round toward zero.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Year within the era, 0 to 399; the small terms take out the leap days before dividing by
    // 365.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // Day within the year that starts in March, from 0 to 365.
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0; 153 is the number of days in each five-month run from March
    // or August.
    const int64_t mp = (5 * doy + 2) / 153;
    // Day number 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, so the result is
    // 306 - 306 + 1 = 1, for 1 January.
    return static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

}  // namespace

void AnalyticsManager::Awake() { Instance = this; }

// A ready event raised while this component is disabled is missed, and the user properties are
// then not sent for it.
void AnalyticsManager::OnEnable() { CloudServiceManager::OnInitDone.Add(this, &AnalyticsManager::OnInitDone); }

void AnalyticsManager::OnDisable() { CloudServiceManager::OnInitDone.Remove(this, &AnalyticsManager::OnInitDone); }

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    // With a placement both parameters go out, even when the error is empty.
    if (!placement.empty()) Send(eventName, {Text("placement", placement), Text("error", error)});
    else if (!error.empty()) Send(eventName);
    else Send(eventName, {Text("placement", placement)});
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    engine::Log::Info("SetUserproperties:" + nameP + "-" + valP);
    // Has its own handler because it does not go through Send; a failure is logged and the caller
    // goes on.
    try {
        kit::Kit::Get().analytics.SetUserProperty(nameP, valP);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AnalyticsManager] ") + e.what());
    }
}

void AnalyticsManager::OnInitDone() {
    const engine::DateTime now = engine::Clock::Now();
    // Must be read before the next line overwrites it, or the day would never appear to change.
    // With nothing stored it equals now, so a first run adds no day.
    const engine::DateTime last = engine::SaveStore::LoadDateTime("lastTimePlay", now);
    engine::SaveStore::SaveDateTime("lastTimePlay", now);
    const engine::DateTime first = engine::SaveStore::LoadDateTime("firstTimePlay", now);
    const int today = DayOfMonth(now);

    // Counting starts at 1, for the first day itself. With 3 stored, a last run on the 14th and
    // today the 15th, 4 is saved; a repeat on the 15th adds nothing.
    int days = engine::SaveStore::LoadInt("days_played", 1);
    if (DayOfMonth(last) != today) {
        days += 1;
        engine::SaveStore::SaveInt("days_played", days);
    }
    int retent = 0;
    if (DayOfMonth(first) != today) {
        const float totalDays = static_cast<float>(now.SecondsSince(first) / 86400.0);
        // Counts full 24-hour spans since the first run: 36 hours is 1.5 days and gives 1, while
        // 23:00 to 08:00 the next morning is 0.375 and gives 0.
        retent = static_cast<int>(std::floor(totalDays));
    }
    // The stored level is reported one higher, so a player with nothing saved is sent as level
    // "1".
    SetUserproperties("level", std::to_string(engine::SaveStore::LoadInt("high_level", 0) + 1));
    SetUserproperties("retent_type", std::to_string(retent));
    SetUserproperties("days_played", std::to_string(days));
}

void AnalyticsManager::LogLevelStartEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_START, {Text("level", level)});
}
void AnalyticsManager::LogLevelStartNoParamEvent() { Send(AnalyticsEvent::LEVEL_START); }
void AnalyticsManager::LogLevelCompleteEvent(const std::string& level) {
    Send(AnalyticsEvent::LEVEL_COMPLETE, {Text("level", level)});
}
void AnalyticsManager::LogLevelCompleteNoParamEvent() { Send(AnalyticsEvent::LEVEL_COMPLETE); }
// The fail count arrives as text and is sent unchanged, as are the other parameter values in these
// methods.
void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    Send(AnalyticsEvent::LEVEL_FAIL, {Text("level", level), Text("failcount", failCount)});
}
void AnalyticsManager::LogLevelFailNoParamEvent() { Send(AnalyticsEvent::LEVEL_FAIL); }
void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                   const std::string& source) {
    Send(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
         {Text("virtualCurrencyName", virtualCurrencyName), Text("value", value), Text("source", source)});
}
void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                    const std::string& item_name) {
    Send(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
         {Text("virtualCurrencyName", virtualCurrencyName), Text("value", value), Text("item_name", item_name)});
}
// Joined without a separator: checkpoint "3" is sent as "check_point3".
void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) { Send("check_point" + checkPoint); }
void AnalyticsManager::LogEvent(const std::string& eventName) { Send(eventName); }
void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
    Send(eventName, {{paramName, paramValue}});
}

void AnalyticsManager::Reflect(engine::TypeInfo<AnalyticsManager>& t) {
    t.Base<engine::Component>();
    // LogEvent is overloaded, so the cast is needed to pick the one-argument form; a bare address
    // would be ambiguous.
    t.Method("LogEvent", static_cast<void (AnalyticsManager::*)(const std::string&)>(&AnalyticsManager::LogEvent));
    t.Method("LogEventCheckPoint", &AnalyticsManager::LogEventCheckPoint);
}

ENGINE_REGISTER_TYPE(AnalyticsManager, "AnalyticsManager")
