/*
 * Makes the notification texts, and the asset that lists them, known to the reflection system
 * under their field names.
 */
#include "game/Notifications/NotificationConfig.h"

void NotiContent::Reflect(engine::TypeInfo<NotiContent>& t) {
    t.Field("Tittle", &NotiContent::Tittle);
    t.Field("Des", &NotiContent::Des);
}

void NotificationConfig::Reflect(engine::TypeInfo<NotificationConfig>& t) {
    t.Base<engine::Asset>();
    t.Field("_notiContents", &NotificationConfig::_notiContents);
}

ENGINE_REGISTER_TYPE(NotificationConfig, "NotificationConfig")
