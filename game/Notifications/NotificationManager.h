#pragma once
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/Notifications/NotificationConfig.h"

// Plans a reminder for each of the next thirty days at about the hour the
// game was started, and reports to analytics when a notification opened it.
class NotificationManager : public engine::Component {
public:
    static constexpr int kDays = 30;

    std::shared_ptr<NotificationConfig> _data;

    void Start() override;

    void ScheduleNotification();
    // Local midnight today, plus the days, plus the hours (which may spill
    // into the neighbouring day).
    static engine::DateTime GetFireTime(int delayDay, int hourTarget);
    void SendNotification(engine::DateTime fireTime);

    static void Reflect(engine::TypeInfo<NotificationManager>& t);

private:
    engine::Routine ReportOpen();
};
