#pragma once
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

// A notification handed to the layer, kept as planned.
struct PlannedNotification {
    std::string title;
    std::string text;
    double delaySeconds = 0;   // from the moment it was planned
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
    double repeatIntervalSeconds = 0;   // 0: once
};

// The local notification layer. This platform delivers no local
// notifications: what is handed to it is only kept in `planned`, and the app
// is never opened from one unless `launchCustomData` is set.
class NotificationHelper : public engine::Component {
public:
    static inline engine::Ref<NotificationHelper> Instance;
    static constexpr const char* kChannelId = "channel_id";

    bool initialized = false;
    std::vector<PlannedNotification> planned;
    // Custom data of the notification the app was opened from; empty when it was not.
    std::string launchCustomData;

    void Awake() override;

    void SendNotification(const std::string& title, const std::string& text, double timeDelayFromNow,
                          const std::string& smallIcon = "", const std::string& largeIcon = "",
                          const std::string& customData = "", double repeatInterval = 0);
    std::string AppWasOpenFromNotification() const { return launchCustomData; }
    void Initialize(bool cancelPendingNotifications);
    void RequestPermision();
    engine::Routine RequestNotificationPermission();
    bool IsPermissionGranted() const { return false; }

    static void Reflect(engine::TypeInfo<NotificationHelper>& t);
};
