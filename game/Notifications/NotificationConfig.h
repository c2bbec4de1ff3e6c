#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

// One text a planned notification may carry.
struct NotiContent {
    std::string Tittle;
    std::string Des;

    static void Reflect(engine::TypeInfo<NotiContent>& t);
};

// The notification texts, picked at random for each planned day.
class NotificationConfig : public engine::Asset {
public:
    std::vector<NotiContent> _notiContents;
    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

    static void Reflect(engine::TypeInfo<NotificationConfig>& t);
};
