/*
 * Keeps notifications in an in-memory list: Awake() publishes the component as Instance,
 * SendNotification() appends to the list, and Initialize() can empty it.
 */
#include "game/Notifications/NotificationHelper.h"

// The last helper to wake wins: Instance is overwritten without a check.
void NotificationHelper::Awake() { Instance = this; }

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          double timeDelayFromNow, const std::string& smallIcon,
                                          const std::string& largeIcon, const std::string& customData,
                                          double repeatInterval) {
    // Values are matched to the struct's fields by position, so swapping two of the strings would
    // still compile.
    planned.push_back({title, text, timeDelayFromNow, smallIcon, largeIcon, customData, repeatInterval});
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    // Passing false keeps what was planned before.
    if (cancelPendingNotifications) planned.clear();
    initialized = true;
}

// No permission to ask for on this platform.
void NotificationHelper::RequestPermision() {}

engine::Routine NotificationHelper::RequestNotificationPermission() { co_await engine::NextFrame{}; }

void NotificationHelper::Reflect(engine::TypeInfo<NotificationHelper>& t) {
    t.Base<engine::Component>();
    t.Field("initialized", &NotificationHelper::initialized);
}

ENGINE_REGISTER_TYPE(NotificationHelper, "NotificationHelper")
