/*
 * At start, plans one notification for each of the coming kDays days and reports whether the app
 * was opened from one. The fire times vary around the hour at which the game was started. Each
 * text is drawn at random, and its index travels as custom data, the value ReportOpen() sends to
 * analytics when the app is opened from a notification. Reporting waits for the cloud services;
 * planning does not.
 */
#include "game/Notifications/NotificationManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/Ads/CloudServiceManager.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Notifications/NotificationHelper.h"

namespace {
// The LL suffix keeps the arithmetic in 64 bits: 25 days are already 2,160,000,000 ms, more than a
// 32-bit int holds.
constexpr int64_t kMsPerHour = 3600LL * 1000;
constexpr int64_t kMsPerDay = 24 * kMsPerHour;

int HourOffset(int day) {
    // Offsets repeat every four days: days 1 to 4 give +1, -1, +2 and -2, and day 5 is back at +1.
    switch (day % 4) {
        case 1: return 1;
        case 2: return -1;
        case 3: return 2;
        default: return -2;
    }
}

int LocalHour(engine::DateTime t) {
    int64_t inDay = t.ms % kMsPerDay;
    // The remainder of a negative time is negative: -1 ms becomes 86,399,999 here and counts as
    // hour 23.
    if (inDay < 0) inDay += kMsPerDay;
    return static_cast<int>(inDay / kMsPerHour);
}
}  // namespace

void NotificationManager::Start() {
    if (!NotificationHelper::Instance) {
        engine::Log::Error("NotificationManager: no NotificationHelper in the scene; nothing planned");
        return;
    }
    StartRoutine(ReportOpen());
    ScheduleNotification();
}

engine::Routine NotificationManager::ReportOpen() {
    const std::string openedWith = NotificationHelper::Instance->AppWasOpenFromNotification();
    engine::WaitUntil ready{[] { return CloudServiceManager::Instance && CloudServiceManager::Instance->IsInitialized(); }};
    co_await std::move(ready);
    if (openedWith.empty()) co_return;
    if (AnalyticsManager* a = AnalyticsManager::Instance.get()) a->LogEvent("open_game_by_", "notice_", openedWith);
    else engine::Log::Error("NotificationManager: no AnalyticsManager to report \"open_game_by_\"");
}

void NotificationManager::ScheduleNotification() {
    const int hourNow = LocalHour(engine::Clock::Now());
    for (int d = 1; d <= kDays; ++d) SendNotification(GetFireTime(d, hourNow + HourOffset(d)));
}

// hourTarget may lie outside 0 to 23, and the sum carries it into the neighbouring day: day 3 with
// hour 25 fires at 01:00 on day 4, day 2 with hour -1 at 23:00 on day 1.
engine::DateTime NotificationManager::GetFireTime(int delayDay, int hourTarget) {
    const int64_t now = engine::Clock::Now().ms;
    int64_t midnight = now - now % kMsPerDay;
    if (now % kMsPerDay < 0) midnight -= kMsPerDay;
    return {midnight + delayDay * kMsPerDay + hourTarget * kMsPerHour};
}

void NotificationManager::SendNotification(engine::DateTime fireTime) {
    // Failures are caught per notification, so one that cannot be planned is logged and the loop
    // goes on to the next day.
    try {
        if (!_data || _data->NotiContents().empty()) throw std::runtime_error("no notification contents");
        if (!NotificationHelper::Instance) throw std::runtime_error("no NotificationHelper");
        const auto& contents = _data->NotiContents();
        const int index = engine::Random::Range(0, static_cast<int>(contents.size()));
        const NotiContent& c = contents.at(static_cast<size_t>(index));
        const double delay = fireTime.SecondsSince(engine::Clock::Now());
        NotificationHelper::Instance->SendNotification(c.Tittle, c.Des, delay, "", "", std::to_string(index));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("NotificationManager: planning the notification for ") + fireTime.ToIso8601() +
                           " failed: " + e.what());
    }
}

void NotificationManager::Reflect(engine::TypeInfo<NotificationManager>& t) {
    t.Base<engine::Component>();
    t.Field("_data", &NotificationManager::_data);
}

ENGINE_REGISTER_TYPE(NotificationManager, "NotificationManager")
